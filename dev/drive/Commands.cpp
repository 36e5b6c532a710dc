/*
 * Keeps the commands in one map by name, filled as Commands objects are constructed. The first of
 * two equal names stays.
 */
#include "drive/Commands.h"

namespace drive {

Commands::Commands(std::initializer_list<Command> commands)
{
    for (const Command& command : commands)
        All().emplace(command.name, command);
}

std::map<std::string, Command>& Commands::All()
{
    static std::map<std::string, Command> commands;
    return commands;
}

} // namespace drive
