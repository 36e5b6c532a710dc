#pragma once

#include "drive/Commands.h"

#include <istream>

namespace drive {

/// Runs the commands one after another. At the first that fails it prints "NAME:LINE: reason" and answers false.
bool RunScript(Session& session, std::istream& script, const std::string& name);

} // namespace drive
