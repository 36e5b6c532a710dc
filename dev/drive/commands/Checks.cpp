/*
 * Holds the commands that wait for, branch on or check what the game shows, stores, plays and
 * reports. Most checks find nodes through the harness's search for visible ones, and fail by
 * throwing a Failure, which ends the script. Expect reads the first words to choose a check and
 * passes the rest on. The checks for errors and exits also clear away the trouble they have
 * accounted for, since RunScript would fail on it before the next ordinary command.
 */
#include "drive/Commands.h"
#include "drive/Script.h"
#include "engine/services/Audio.h"
#include "engine/services/KeyValueStore.h"
#include "engine/text/Label.h"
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
    // One comparison serves both forms: with `not`, the wait ends once the node is no longer
    // visible.
    if (!session.game.WaitUntil([&] { return dev::IsVisible(what) == wanted; }, seconds))
        throw Failure("\"{}\" did not {} within {} s", what, wanted ? "appear" : "go", seconds);
}

void If(Session& session, Arguments& arguments)
{
    const bool wanted = !arguments.Accept("not");
    // The words that remain are a whole command, so RunCommand checks its name and its time of use
    // as for any other line, and one `if` may hold another.
    if (dev::IsVisible(arguments.Text()) == wanted)
        return RunCommand(session, arguments);
    // The skipped command's words are used up here, or RunCommand would reject the line for having
    // words left over.
    while (!arguments.IsEmpty())
        arguments.Text();
}

void ExpectKey(Arguments& arguments, bool wanted)
{
    const std::string key = arguments.Text();
    const engine::KeyValueStore& store = engine::GetStore();
    const std::string value = store.GetString(key);
    // Without a VALUE the stored one stands in for it and fits itself, so only the key's presence
    // counts. With `not` and a VALUE, the check passes if the key is missing or holds something
    // else.
    const bool fits = arguments.Text(value) == value;
    if ((fits && store.Has(key)) != wanted)
        throw Failure("the key {} is {}", key, store.GetString(key, "not set"));
}

void ExpectError(dev::HeadlessGame& game, const std::string& text)
{
    const auto holdsText = [&text](const std::string& error) { return error.find(text) != std::string::npos; };
    // Every error that holds the text is removed, so one `expect error` covers repeats. Errors
    // with other texts stay, and fail the script before its next ordinary command.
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
    // RunScript fails on an exit status before the next ordinary command, so the ended game is
    // stopped once its status has proved right.
    game.Stop();
}

void ExpectMusic(Arguments& arguments, bool wanted)
{
    const engine::Audio& audio = engine::GetAudio();
    // The current path is the default, so without a PATH any music that is playing fits. `not
    // music PATH` also passes while that music is there but not playing.
    const bool fits = arguments.Text(audio.MusicPath()) == audio.MusicPath();
    if ((fits && audio.IsMusicPlaying()) != wanted)
        throw Failure("the music \"{}\" is {}", audio.MusicPath(), audio.IsMusicPlaying() ? "playing" : "not playing");
}

void ExpectEvent(dev::HeadlessGame& game, Arguments& arguments, bool wanted)
{
    const std::string pattern = arguments.Text();
    const auto fits = [&pattern](const std::string& event) { return dev::Fits(pattern, event); };
    // The count must match exactly: three events fail `times 2`. After `not event`, the word
    // `times` is left unread and RunCommand rejects it.
    if (wanted && arguments.Accept("times")) {
        const int wantedTimes = arguments.Int();
        const auto times = std::ranges::count_if(game.Outside().Events(), fits);
        if (times != wantedTimes)
            throw Failure("\"{}\" has happened {} times since the last `events`, not {}", pattern, times, wantedTimes);
        return;
    }
    if (std::ranges::any_of(game.Outside().Events(), fits) != wanted)
        throw Failure("\"{}\" has {} since the last `events`", pattern, wanted ? "not happened" : "happened");
}

engine::Node& Foremost(const std::string& what)
{
    const std::vector<engine::Node*> found = dev::FindVisible(what);
    if (found.empty())
        throw Failure("\"{}\" is not visible", what);
    return *found.front();
}

/// The lower edge of the foremost of one above the upper edge of the foremost of the other: the two stand apart.
void ExpectAbove(const std::string& upper, const std::string& lower)
{
    // A box's y is its lower edge, and y grows upwards. An upper box with y 300 clears a lower one
    // from 200 to 280; at y 280 they touch, which still passes.
    const engine::Rect top = Foremost(upper).WorldBox();
    const engine::Rect bottom = Foremost(lower).WorldBox();
    if (top.y < bottom.y + bottom.height)
        throw Failure("\"{}\" reaches down to {}, and \"{}\" up to {}", upper, top.y, lower, bottom.y + bottom.height);
}

/// The boxes of the foremost of each lie at least `gap` apart, side by side or one above the other.
void ExpectClear(const std::string& one, const std::string& other, double gap)
{
    const engine::Rect a = Foremost(one).WorldBox();
    const engine::Rect b = Foremost(other).WorldBox();
    // These are the gaps to the right, left, top and bottom of the first box, negative where the
    // two overlap. Boxes spanning x 0 to 100 and 130 to 200 are 30 apart even at the same height,
    // as one clear direction is enough. Boxes that overlap both ways give a negative number and
    // fail even a gap of 0.
    const double apart =
        std::max({b.x - (a.x + a.width), a.x - (b.x + b.width), b.y - (a.y + a.height), a.y - (b.y + b.height)});
    if (apart < gap)
        throw Failure("\"{}\" and \"{}\" stand {:.1f} apart, not {}", one, other, apart, gap);
}

/// A line of the foremost text is at least that tall on the screen.
void ExpectLineHeight(const std::string& what, double least)
{
    const engine::Node& node = Foremost(what);
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    // The height is also the divisor below, so a node without one is turned away here.
    if (!label || node.Height() <= 0)
        throw Failure("\"{}\" shows no text", what);
    // The box's height over the node's own is its scale on the screen: a line height of 40 in a
    // node 80 tall, shown 60 tall, comes to 30.
    const double height = label->LineHeight() * node.WorldBox().height / node.Height();
    if (height < least)
        throw Failure("a line of \"{}\" is {:.1f} tall, not {}", what, height, least);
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
        return ExpectEvent(session.game, arguments, wanted);
    // The checks above also work on a game that has ended or not begun; those below need one that
    // runs.
    if (!session.game.IsRunning())
        throw Failure("the game is not running");
    if (arguments.Accept("music"))
        return ExpectMusic(arguments, wanted);
    const std::string what = arguments.Text();
    if (wanted && arguments.Accept("above"))
        return ExpectAbove(what, arguments.Text());
    if (wanted && arguments.Accept("clear") && arguments.Accept("of")) {
        // Taken before the call, so that the name is sure to be read before the gap.
        const std::string other = arguments.Text();
        return ExpectClear(what, other, arguments.Number(0));
    }
    if (wanted && arguments.Accept("line") && arguments.Accept("at") && arguments.Accept("least"))
        return ExpectLineHeight(what, arguments.Number());
    if (dev::IsVisible(what) != wanted)
        throw Failure("\"{}\" is {}", what, wanted ? "not visible" : "visible");
}

const Commands kCommands{
    {"until", "[not] WHAT [SECONDS]: step until it is visible, or gone", When::WhileRunning, Until},
    {"if", "[not] WHAT COMMAND: run the command only if it is visible, or is not", When::WhileRunning, If},
    {"expect",
     "[not] WHAT | WHAT above WHAT | WHAT clear of WHAT [GAP] | WHAT line at least HEIGHT | [not] key KEY [VALUE] | "
     "[not] music [PATH] | [not] event TEXT | event TEXT times N | error TEXT | exit "
     "N: check",
     When::Always, Expect},
};

} // namespace
} // namespace drive
