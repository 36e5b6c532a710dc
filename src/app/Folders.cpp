/*
 * Finds the data folder from the environment and the resources from the program's own path.
 */
#include "app/Folders.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

fs::path PathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

fs::path DefaultHomeFolder()
{
    // An unset variable gives an empty path, which is not absolute, so HOME is used.
    const fs::path data = PathFromEnvironment("XDG_DATA_HOME");
    return (data.is_absolute() ? data : PathFromEnvironment("HOME") / ".local/share") / "glimmix";
}

fs::path DefaultResourceFolder()
{
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    // /opt/g/bin/game leads to /opt/g/resources.
    return program.parent_path().parent_path() / "resources";
}
