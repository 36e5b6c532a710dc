#pragma once

#include "drive/Arguments.h"
#include "harness/HeadlessGame.h"

#include <functional>
#include <initializer_list>
#include <map>

namespace drive {

/// What a command acts on.
struct Session {
    dev::HeadlessGame& game;
    /// Where drive was started: files that a script writes are relative to it.
    std::filesystem::path outputFolder;
    /// The script's own folder: files that a script reads are relative to it.
    std::filesystem::path scriptFolder;
};

enum class When { Always, BeforeLaunch, WhileRunning };

struct Command {
    std::string name;
    /// The arguments and what it does, for --help.
    std::string help;
    When when;
    /// Throws a Failure to end the run.
    std::function<void(Session&, Arguments&)> run;
};

/// Each file under commands/ adds its own by defining one of these.
struct Commands {
    Commands(std::initializer_list<Command> commands);

    static std::map<std::string, Command>& All();
};

} // namespace drive
