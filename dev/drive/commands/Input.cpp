/*
 * Turns script words into touches, key presses and typing. Touches go through the headless game,
 * while keys and text go to the Director's input and are followed by a step, so that a frame has
 * run before the script's next command.
 */
#include "drive/Commands.h"
#include "engine/app/Director.h"
#include "harness/NodeSearch.h"

namespace drive {
namespace {

void Tap(Session& session, Arguments& arguments)
{
    // The quotes decide: `tap 10 20` is a point, while a node's name or text has to be quoted.
    if (!arguments.NextIsQuoted())
        return session.game.Tap(arguments.Point());
    const std::string what = arguments.Text();
    const std::vector<engine::Node*> found = dev::FindVisible(what);
    const int number = arguments.Int(1);
    // N counts from 1 at the front, so 2 picks found[1]. If nothing is visible, the default of 1
    // already exceeds the count of 0 and fails here.
    if (number < 1 || number > std::ssize(found))
        throw Failure("\"{}\" is visible {} times", what, found.size());
    session.game.Tap(dev::TouchPoint(*found[number - 1]));
}

void Drag(Session& session, Arguments& arguments)
{
    // Each point has its own statement to keep the start before the end.
    const engine::Vec2 from = arguments.Point();
    const engine::Vec2 to = arguments.Point();
    session.game.Drag(from, to, arguments.Number(0.2));
}

void PressKey(Session& session, Arguments& arguments)
{
    const std::map<std::string, engine::Key> keys{
        {"back", engine::Key::Back}, {"enter", engine::Key::Enter}, {"backspace", engine::Key::Backspace}};
    const auto key = keys.find(arguments.Text());
    if (key == keys.end())
        throw Failure("the keys are back, enter and backspace");
    engine::Director::Current().GetInput().PressKey(key->second);
    session.game.Step();
}

void Type(Session& session, Arguments& arguments)
{
    engine::Input& input = engine::Director::Current().GetInput();
    if (!input.FocusedField())
        throw Failure("no text field has the keyboard");
    input.TypeText(arguments.Text());
    session.game.Step();
}

const Commands kCommands{
    {"tap", "X Y | WHAT [N]: touch a point, or the Nth such node from the front", When::WhileRunning, Tap},
    {"drag", "X Y X Y [SECONDS]: move a finger", When::WhileRunning, Drag},
    {"key", "back | enter | backspace: press a key", When::WhileRunning, PressKey},
    {"type", "TEXT: type into the text field that has the keyboard", When::WhileRunning, Type},
};

} // namespace
} // namespace drive
