// Anything but a file where the save or the accounts keep one stops the launch, which names it, and loses nothing.
#include "app/Game.h"
#include "core/CGameStatusMgr.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/Services.h"
#include "harness/HeadlessGame.h"
#include "harness/PlayerSetup.h"
#include "platform/StandIns.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing::Contains;

/// A file that the game opens, and what it calls it.
struct Place {
    std::string file;
    const char* noun;
    // Put after `file` to give the path that is taken over; empty when that is the file itself.
    std::string ending;
    const char* what;
};

// Each round puts something other than a file at one path, expects the launch to fail without
// changing the folder, then restores the path and expects the next launch to find the same
// progress and player.
TEST(FilesInTheirPlace, AnythingButAFileWhereTheSaveOrTheAccountsKeepOneStopsTheLaunchAndLosesNothing)
{
    const std::string save = Game::kSaveFile;
    const std::string accounts = platform::StandIns::kAccountsFile;
    const Place places[] = {
        {save, "save", "", "the save"},
        {save, "save", "-wal", "the save's log"},
        {save, "save", "-shm", "the index of the save's log"},
        {save, "save", "-journal", "the save's journal"},
        {accounts, "accounts", "", "the accounts file"},
        {accounts, "accounts", "-wal", "the accounts file's log"},
        {accounts, "accounts", "-shm", "the index of the accounts file's log"},
        {accounts, "accounts", "-journal", "the accounts file's journal"},
    };
    dev::HeadlessGame game;
    ASSERT_TRUE(game.Launch());
    int stage = 12;
    int coins = 700;
    dev::SetReachStage(stage);
    dev::SetCoins(coins);
    // Time for the login that makes the player's account.
    game.Wait(1);
    // Compared after each round, because the stage and coins alone would not show that the account
    // was kept.
    const int player = GameStatus().m_nPlayerID;
    ASSERT_GT(player, 0);

    const fs::path& home = game.Options().home;
    const TempFolder elsewhere;
    for (const Place& place : places) {
        for (const NotAFile& thing : kNotFiles) {
            SCOPED_TRACE(place.file + place.ending + ": " + thing.name);
            const fs::path file = home / place.file;
            const fs::path at = file.string() + place.ending;
            // What was in its place is kept elsewhere meanwhile, as a player who put the thing there would.
            const fs::path kept = elsewhere / "kept";
            std::map<std::string, std::string> before;
            game.Stop([&] {
                std::error_code missing;
                // Not every path need exist, a journal for instance, so a failed rename is
                // accepted. The rename back then fails in the same way, and the path stays empty
                // as it was.
                fs::rename(at, kept, missing);
                thing.make(at);
                // Taken once the thing is in place, so the comparison also shows that the failed
                // launch left the thing itself alone.
                before = FolderContents(home);
            });
            EXPECT_FALSE(game.Launch());
            // The full message already names the main file, so "it" is enough there; a path with
            // an ending has to be named in the problem itself.
            const std::string problem =
                place.ending.empty()
                    ? fmt::format("it {}, and {} must be a plain file", thing.kind, place.what)
                    : fmt::format("{} {}, and {} must be a plain file", at.string(), thing.kind, place.what);
            EXPECT_THAT(game.Errors(),
                        Contains(fmt::format("Cannot open the {} file {}: {}.", place.noun, file.string(), problem)));
            // Contains searches the whole list, so a message from this round must not be there to
            // satisfy a later one.
            game.Errors().clear();
            EXPECT_EQ(FolderContents(home), before);

            game.Stop([&] {
                // The thing has to go first, as a file cannot be renamed over a folder.
                fs::remove(at);
                std::error_code missing;
                fs::rename(kept, at, missing);
            });
            ASSERT_TRUE(game.Launch());
            EXPECT_EQ(engine::GetStore().GetInt("CurrentStage"), stage);
            EXPECT_EQ(engine::GetStore().GetInt("Coin"), coins);
            game.Wait(1);
            EXPECT_EQ(GameStatus().m_nPlayerID, player);
            // New values each round, 13 and 710 after the first, make the next check fail if a
            // launch brings back an older save.
            dev::SetReachStage(++stage);
            dev::SetCoins(coins += 10);
        }
    }
}

} // namespace
