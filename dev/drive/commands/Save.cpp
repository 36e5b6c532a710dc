/*
 * Reads and writes the player's saved state. `set` and `unset` change raw keys in the store and
 * are refused while the game runs; the commands for progress, coins, lives and boosters go through
 * the harness and need it running.
 */
#include "drive/Commands.h"
#include "engine/services/KeyValueStore.h"
#include "harness/PlayerSetup.h"

namespace drive {
namespace {

void Set(Session&, Arguments& arguments)
{
    // The key is read in its own statement, as the order of a call's arguments is not fixed.
    const std::string key = arguments.Text();
    engine::GetStore().SetString(key, arguments.Text());
}

void Unset(Session&, Arguments& arguments)
{
    engine::GetStore().Remove(arguments.Text());
}

void Get(Session&, Arguments& arguments)
{
    // With a KEY, one that is missing prints as "(not set)" and does not fail the script.
    if (!arguments.IsEmpty())
        return fmt::print("{}\n", engine::GetStore().GetString(arguments.Text(), "(not set)"));
    for (const auto& [key, value] : engine::GetStore().All())
        fmt::print("{} {}\n", key, value);
}

void SetItem(Session&, Arguments& arguments)
{
    const int id = arguments.Int();
    dev::SetItemCount(id, arguments.Int());
}

// Makes a command of a setter that takes one number, by keeping the function's pointer in the
// lambda.
auto WithNumber(void (*setter)(int))
{
    return [setter](Session&, Arguments& arguments) { setter(arguments.Int()); };
}

const Commands kCommands{
    {"set", "KEY VALUE: write a saved key", When::BeforeLaunch, Set},
    {"unset", "KEY: remove a saved key, as damage loses it", When::BeforeLaunch, Unset},
    {"get", "[KEY]: print a saved key, or all", When::Always, Get},
    {"reach", "N: make level N the newest one open", When::WhileRunning, WithNumber(dev::SetReachStage)},
    {"played", "N: give every level up to N three stars, a high score and its award", When::WhileRunning,
     WithNumber(dev::SetPlayedStages)},
    {"coins", "N: set the coins", When::WhileRunning, WithNumber(dev::SetCoins)},
    {"lives", "N: set the lives", When::WhileRunning, WithNumber(dev::SetLives)},
    {"item", "ID N: set a booster's stock", When::WhileRunning, SetItem},
};

} // namespace
} // namespace drive
