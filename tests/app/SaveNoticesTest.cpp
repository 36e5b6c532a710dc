#include "app/SaveNotices.h"
#include "app/Game.h"
#include "engine/services/Services.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "support/SqliteFiles.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

using testing::Contains;
using testing::HasSubstr;

// The trailing star is a wildcard, so this matches the full-disk wording and the one that quotes a
// reason alike.
constexpr const char* kCannotSave = "Progress cannot be saved*";

const engine::WriteFailure kFullDisk{.diskFull = true, .reason = "database or disk is full"};

/// A disk that refuses writes, for the reason that the test gives, and takes them again at its word.
class FailingStore : public engine::KeyValueStore {
public:
    explicit FailingStore(const std::optional<engine::WriteFailure>& failure) : m_failure(failure) {}

private:
    std::optional<engine::WriteFailure> Persist(const Keys& /*changed*/, bool /*durable*/) override
    {
        // An empty optional means that the write succeeded, so the same store can fail and recover
        // within one test.
        return m_failure;
    }

    // A reference, not a copy: what the test assigns to its own variable decides the very next
    // write. That variable must outlive the store.
    const std::optional<engine::WriteFailure>& m_failure;
};

class SaveNotices : public testing::Test {
protected:
    void UseFailingDisk() { game.GetGame().GetServices().SetStore(std::make_unique<FailingStore>(failure)); }

    // Declared before `game` so that it is destroyed after it: the game owns the store that refers
    // to this, and may still write while it shuts down.
    std::optional<engine::WriteFailure> failure;
    dev::HeadlessGame game;
};

TEST_F(SaveNotices, WhileProgressCannotBeSavedThePlayerIsTold)
{
    ASSERT_TRUE(game.Launch());
    UseFailingDisk();
    failure = kFullDisk;
    engine::GetStore().SetInt("Coin", 2810);
    game.Wait(0.1);
    EXPECT_TRUE(dev::IsVisible(kCannotSave));

    // A scene change leaves the notice where it is.
    game.Wait(3);
    EXPECT_TRUE(dev::IsVisible(kCannotSave));

    // No value is set after this, so the notice can go only if the store tries the pending change
    // again by itself.
    failure.reset();
    game.Wait(0.1);
    EXPECT_FALSE(dev::IsVisible(kCannotSave));
    EXPECT_FALSE(engine::GetStore().IsFailing());
}

TEST_F(SaveNotices, TheNoticeNamesTheDiskOnlyWhenItIsFull)
{
    struct Case {
        engine::WriteFailure failure;
        const char* notice;
    };
    // Neighbouring cases differ in their notice, since each round also expects the previous one
    // gone. The full disk comes both first and last, to cover the change of wording in both
    // directions.
    const Case cases[] = {
        {kFullDisk, "Progress cannot be saved. Is the disk full?"},
        {{.reason = "disk I/O error"}, "Progress cannot be saved: disk I/O error."},
        {{.reason = "NOT NULL constraint failed: saved.value"},
         "Progress cannot be saved: NOT NULL constraint failed: saved.value."},
        {kFullDisk, "Progress cannot be saved. Is the disk full?"},
    };
    ASSERT_TRUE(game.Launch());
    UseFailingDisk();
    int coins = 2810;
    const char* before = nullptr;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.notice);
        failure = test.failure;
        // A new number every round, 2811 to 2814, leaves a real change to write each time.
        engine::GetStore().SetInt("Coin", ++coins);
        game.Wait(0.1);
        EXPECT_TRUE(dev::IsVisible(test.notice));
        if (before) {
            EXPECT_FALSE(dev::IsVisible(before)) << "the notice follows the reason";
        }
        before = test.notice;
    }
}

TEST_F(SaveNotices, AQuitThatCannotWriteSaysThatProgressIsLost)
{
    ASSERT_TRUE(game.Launch());
    UseFailingDisk();
    failure = kFullDisk;
    engine::GetStore().SetInt("Coin", 2810);
    game.GetGame().Exit();
    game.GetGame().Close();
    EXPECT_TRUE(game.GetGame().LostProgressAtQuit());
    EXPECT_THAT(game.Errors(), Contains(HasSubstr("Progress since the last save is lost")));
}

/// A disk whose last room the back-end's log holds: the save can be written once that log is gone, as when the
/// back-end closes its file at the quit, and `stays` keeps the disk full after that too.
class RoomAfterTheAccounts : public engine::KeyValueStore {
public:
    RoomAfterTheAccounts(std::filesystem::path log, bool stays) : m_pathLog(std::move(log)), m_bStays(stays) {}

private:
    std::optional<engine::WriteFailure> Persist(const Keys& /*changed*/, bool /*durable*/) override
    {
        // Looked up at every write, so with `stays` false the answer turns from failure to success
        // as soon as the log is deleted.
        if (m_bStays || std::filesystem::exists(m_pathLog))
            return kFullDisk;
        return std::nullopt;
    }

    std::filesystem::path m_pathLog;
    bool m_bStays;
};

TEST(QuitOnAFullDisk, SaysThatProgressIsLostOnlyWhenItsLastWriteFails)
{
    for (const bool stays : {false, true}) {
        SCOPED_TRACE(stays ? "the disk stays full" : "the back-end gives its room back");
        TempFolder home;
        dev::HeadlessGame game({.home = home.Path()});
        ASSERT_TRUE(game.Launch());
        const std::filesystem::path log = home / "backend.db-wal";
        // Without the log the store would take the first write, and the round with `stays` false
        // would never see a failure.
        ASSERT_TRUE(std::filesystem::exists(log));
        game.GetGame().GetServices().SetStore(std::make_unique<RoomAfterTheAccounts>(log, stays));
        engine::GetStore().SetInt("Coin", 2810);
        game.Wait(0.1);
        ASSERT_TRUE(dev::IsVisible(kCannotSave));

        game.GetGame().Exit();
        game.Stop();
        // Counting, rather than searching, also catches a line logged twice.
        EXPECT_EQ(std::count_if(
                      game.Errors().begin(), game.Errors().end(),
                      [](const std::string& line) { return line.starts_with("Progress since the last save is lost"); }),
                  stays ? 1 : 0);
    }
}

/// A full disk whose file holds the values as they were when it filled up.
class FullSinceNow : public engine::KeyValueStore {
public:
    // The values are copied twice: the base's set follows later changes, while `m_mapFile` keeps
    // the snapshot.
    explicit FullSinceNow(const Values& values) : KeyValueStore(values, std::nullopt), m_mapFile(values) {}

private:
    std::optional<engine::WriteFailure> Persist(const Keys& /*changed*/, bool /*durable*/) override
    {
        return kFullDisk;
    }
    std::optional<std::string> Stored(std::string_view key) override
    {
        // A key missing from the snapshot gives an empty optional, which stays distinct from a
        // stored empty string.
        const auto found = m_mapFile.find(key);
        return found == m_mapFile.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    Values m_mapFile;
};

// The file holds 2810 and the write of 2900 fails. Going back to 2810 leaves nothing unsaved, so
// no loss is reported; ending on 2811 still differs from the file, so one is.
TEST_F(SaveNotices, AQuitLosesNoChangeThatWasPutBackToWhatTheFileHolds)
{
    for (const int coins : {2810, 2811}) {
        SCOPED_TRACE(coins);
        // Both rounds share the fixture's game, so the second must end the first's run before
        // launching again.
        game.Stop();
        ASSERT_TRUE(game.Launch());
        engine::GetStore().SetInt("Coin", 2810);
        game.Wait(0.1);
        // The snapshot has to be taken after 2810 is set and before 2900 is, or the file would
        // hold the wrong count.
        game.GetGame().GetServices().SetStore(std::make_unique<FullSinceNow>(engine::GetStore().All()));
        engine::GetStore().SetInt("Coin", 2900);
        game.Wait(0.1);
        ASSERT_TRUE(dev::IsVisible(kCannotSave));
        engine::GetStore().SetInt("Coin", coins);
        // Drops what was logged before the quit, so that the count below covers this round's quit
        // alone.
        game.Errors().clear();
        game.GetGame().Exit();
        game.GetGame().Close();
        EXPECT_EQ(game.GetGame().LostProgressAtQuit(), coins != 2810);
        EXPECT_EQ(std::count_if(
                      game.Errors().begin(), game.Errors().end(),
                      [](const std::string& line) { return line.starts_with("Progress since the last save is lost"); }),
                  coins != 2810 ? 1 : 0);
    }
}

TEST(DamagedSave, ThePlayerIsToldAndKeepsWhatReads)
{
    TempFolder home;
    {
        dev::HeadlessGame game({.home = home.Path()});
        engine::GetStore().SetInt("ShowPrivacy", 1);
        engine::GetStore().SetInt("Coin", 2500);
    }
    // The log was folded into the file at the quit; without it, the damage cannot be read over.
    std::filesystem::remove(home / (std::string(Game::kSaveFile) + "-wal"));
    DamagePage(home / Game::kSaveFile, 3);

    dev::HeadlessGame game({.home = home.Path()});
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(engine::GetStore().GetInt("Coin"), 2500);
    EXPECT_TRUE(dev::IsVisible(DamagedSaveText(2)));
    // Nobody touches the notice, so it has to leave by itself within this time.
    game.Wait(10);
    EXPECT_FALSE(dev::IsVisible(DamagedSaveText(2)));
}

} // namespace
