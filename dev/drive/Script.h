#pragma once

#include "drive/Commands.h"

#include <istream>

namespace drive {

/// Runs the command that the words make up, and throws a Failure if it fails.
void RunCommand(Session& session, Arguments& arguments);

/// Runs the commands one after another. At the first that fails it prints "NAME:LINE: reason" and answers false.
bool RunScript(Session& session, std::istream& script, const std::string& name);

} // namespace drive
