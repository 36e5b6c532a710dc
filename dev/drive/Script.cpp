/*
 * Runs each script line that has words as one command from the table in Commands::All. RunScript
 * looks for logged errors and an ended game before a command and not after it, so that an `expect
 * error` or `expect exit` on the next line can account for them first.
 */
#include "drive/Script.h"

#include <cstdio>

namespace drive {
namespace {

/// Whether the line may account for an error or an exit that the command before it caused.
bool ExpectsTrouble(Arguments line)
{
    // The words come by value, so Accept uses up a copy and the caller still has the whole line to
    // run.
    return line.Accept("expect") && (line.Accept("error") || line.Accept("exit"));
}

void RequireNoTrouble(dev::HeadlessGame& game)
{
    if (!game.Errors().empty())
        throw Failure("an error was logged: {}", game.Errors().front());
    if (const auto status = game.ExitStatus())
        throw Failure("the game ended with status {}", *status);
}

} // namespace

void RunCommand(Session& session, Arguments& arguments)
{
    const std::string name = arguments.Text();
    const auto found = Commands::All().find(name);
    if (found == Commands::All().end())
        throw Failure("there is no command \"{}\"", name);

    const Command& command = found->second;
    if (command.when == When::WhileRunning && !session.game.IsRunning())
        throw Failure("`{}` needs the game to be running", name);
    if (command.when == When::BeforeLaunch && session.game.IsRunning())
        throw Failure("`{}` comes before `launch`, or after `stop`", name);
    command.run(session, arguments);
    // Words left over mean a mistyped line, so they fail even though the command has run.
    if (!arguments.IsEmpty())
        throw Failure("`{}` has no use for \"{}\"", name, arguments.Text());
    std::fflush(stdout);
}

bool RunScript(Session& session, std::istream& script, const std::string& name)
{
    int blamedLine = 0;
    try {
        std::string line;
        for (int number = 1; std::getline(script, line); ++number) {
            const int lastCommandLine = std::exchange(blamedLine, number);
            Arguments arguments(line);
            blamedLine = lastCommandLine;
            if (arguments.IsEmpty())
                continue;
            if (!ExpectsTrouble(arguments))
                RequireNoTrouble(session.game);
            blamedLine = number;
            RunCommand(session, arguments);
        }
        RequireNoTrouble(session.game);
        return true;
    } catch (const Failure& failure) {
        fmt::print(stderr, "{}:{}: {}\n", name, blamedLine, failure.what());
        return false;
    }
}

} // namespace drive
