#include "drive/Commands.h"
#include "drive/Script.h"
#include "engine/services/Audio.h"
#include "engine/services/KeyValueStore.h"
#include "harness/NodeSearch.h"

#include <algorithm>

namespace drive {
namespace {

constexpr double kDefaultPatience = 30;

void Until(Session& session, Arguments& arguments)
{
    const bool wanted = !arguments.Accept("not");
    const std::string what = arguments.Text();
    const double seconds = arguments.Number(kDefaultPatience);
    if (!session.game.WaitUntil([&] { return dev::IsVisible(what) == wanted; }, seconds))
        throw Failure("\"{}\" did not {} within {} s", what, wanted ? "appear" : "go", seconds);
}

void If(Session& session, Arguments& arguments)
{
    const bool wanted = !arguments.Accept("not");
    if (dev::IsVisible(arguments.Text()) == wanted)
        return RunCommand(session, arguments);
    while (!arguments.IsEmpty())
        arguments.Text();
}

void ExpectKey(Arguments& arguments, bool wanted)
{
    const std::string key = arguments.Text();
    const engine::KeyValueStore& store = engine::GetStore();
    const std::string value = store.GetString(key);
    const bool fits = arguments.Text(value) == value;
    if ((fits && store.Has(key)) != wanted)
        throw Failure("the key {} is {}", key, store.GetString(key, "not set"));
}

void ExpectError(dev::HeadlessGame& game, const std::string& text)
{
    const auto holdsText = [&text](const std::string& error) { return error.find(text) != std::string::npos; };
    if (std::erase_if(game.Errors(), holdsText) == 0)
        throw Failure("no error with \"{}\" was logged", text);
}

void ExpectExit(dev::HeadlessGame& game, int wanted)
{
    const std::optional<int> status = game.ExitStatus();
    if (!status)
        throw Failure("the game has not ended");
    if (*status != wanted)
        throw Failure("the game ended with status {}", *status);
    game.Stop();
}

void ExpectMusic(Arguments& arguments, bool wanted)
{
    const engine::Audio& audio = engine::GetAudio();
    const bool fits = arguments.Text(audio.MusicPath()) == audio.MusicPath();
    if ((fits && audio.IsMusicPlaying()) != wanted)
        throw Failure("the music \"{}\" is {}", audio.MusicPath(), audio.IsMusicPlaying() ? "playing" : "not playing");
}

void ExpectEvent(dev::HeadlessGame& game, const std::string& pattern, bool wanted)
{
    const auto fits = [&pattern](const std::string& event) { return dev::Fits(pattern, event); };
    if (std::ranges::any_of(game.Outside().Events(), fits) != wanted)
        throw Failure("\"{}\" has {} since the last `events`", pattern, wanted ? "not happened" : "happened");
}

/// The lower edge of the foremost of one above the upper edge of the foremost of the other: the two stand apart.
void ExpectAbove(const std::string& upper, const std::string& lower)
{
    const auto boxOf = [](const std::string& what) {
        const std::vector<engine::Node*> found = dev::FindVisible(what);
        if (found.empty())
            throw Failure("\"{}\" is not visible", what);
        return found.front()->WorldBox();
    };
    const engine::Rect top = boxOf(upper);
    const engine::Rect bottom = boxOf(lower);
    if (top.y < bottom.y + bottom.height)
        throw Failure("\"{}\" reaches down to {}, and \"{}\" up to {}", upper, top.y, lower, bottom.y + bottom.height);
}

void Expect(Session& session, Arguments& arguments)
{
    if (arguments.Accept("error"))
        return ExpectError(session.game, arguments.Text());
    if (arguments.Accept("exit"))
        return ExpectExit(session.game, arguments.Int());

    const bool wanted = !arguments.Accept("not");
    if (arguments.Accept("key"))
        return ExpectKey(arguments, wanted);
    if (arguments.Accept("event"))
        return ExpectEvent(session.game, arguments.Text(), wanted);
    if (!session.game.IsRunning())
        throw Failure("the game is not running");
    if (arguments.Accept("music"))
        return ExpectMusic(arguments, wanted);
    const std::string what = arguments.Text();
    if (wanted && arguments.Accept("above"))
        return ExpectAbove(what, arguments.Text());
    if (dev::IsVisible(what) != wanted)
        throw Failure("\"{}\" is {}", what, wanted ? "not visible" : "visible");
}

const Commands kCommands{
    {"until", "[not] WHAT [SECONDS]: step until it is visible, or gone", When::WhileRunning, Until},
    {"if", "[not] WHAT COMMAND: run the command only if it is visible, or is not", When::WhileRunning, If},
    {"expect",
     "[not] WHAT | WHAT above WHAT | [not] key KEY [VALUE] | [not] music [PATH] | [not] event TEXT | error TEXT | exit "
     "N: check",
     When::Always, Expect},
};

} // namespace
} // namespace drive
