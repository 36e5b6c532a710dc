// A save that lost some of its keys, to damage and the salvage or otherwise, loads with every value that it kept.
#include "app/Game.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/services/Files.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/Services.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "harness/PlayerSetup.h"
#include "net/Reply.h"
#include "platform/backend/Switches.h"
#include "support/SqliteFiles.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;
using engine::ReadFile;
using engine::WriteFile;
using Values = engine::KeyValueStore::Values;

constexpr int kReached = 42;
constexpr int kBlueDiamondsLeft = 4;
constexpr int kStarBoxesTaken = 1;
constexpr int kLevelBoxesTaken = 1;
/// The levels that teach the player something, each of whose guides the player has seen.
constexpr int kLastGuidedLevel = 16;
constexpr int kDaysPlayed = 8;

constexpr double kPastTheSplash = 3;
/// Time enough for the map's pop-ups and the guides' first steps to come up.
constexpr double kPopUpsSeconds = 5;

/// Whether the map came up.
bool OpenTheMap(dev::HeadlessGame& game)
{
    constexpr const char* kStart = "MainMenuLayer/Main_StartGame_0.png";
    if (!game.WaitUntil([] { return dev::IsVisible(kStart); }))
        return false;
    game.Tap(dev::TouchPoint(*dev::FindVisible(kStart).front()));
    const bool shown = game.WaitUntil([] { return dev::IsVisible("BigSelectStageLayer"); });
    game.Wait(1);
    return shown;
}

/// The stars that the player of the save won on a level: one on the first, as a player learning the game might.
int StarsWon(int level)
{
    return level == 1 ? 1 : 2 + level % 2;
}

/// Wins the level with the stars, as the level stores a win; whether the reached level moved on.
bool WinLevel(CGameStatusMgr& status, int level, int stars)
{
    status.GotoStage(level);
    status.UpdateStageStarNum(level, stars);
    status.UpdateStageScore(level, 1000 * level);
    status.UpdatePassStageAward(level, 1);
    if (level <= kLastGuidedLevel)
        status.SetStageGuideStatus(level, 1);
    return status.AddStage();
}

/// A player who won 41 levels over a few days, with a few stars short, the guides seen, boxes and blue diamonds taken
/// and some of the day's allowances used, and who has been on the map, as the game saves it.
void MakeSave(const fs::path& home)
{
    {
        dev::HeadlessGame game({.home = home});
        engine::GetStore().SetInt("ShowPrivacy", 1);
        int level = 1;
        for (int day = 0; day < kDaysPlayed; ++day) {
            if (day > 0) {
                game.Stop();
                game.GetClock().Advance(std::chrono::hours(24));
            }
            ASSERT_TRUE(game.Launch());
            ASSERT_TRUE(game.WaitUntil([] { return dev::IsVisible("MainMenuLayer"); }));
            CGameStatusMgr& status = GameStatus();
            for (; level < kReached * (day + 1) / kDaysPlayed; ++level) {
                ASSERT_TRUE(WinLevel(status, level, StarsWon(level)));
            }
        }
        CGameStatusMgr& status = GameStatus();
        status.AddBlueDiamond(kBlueDiamondsLeft - status.GetBlueDiamond());
        status.SaveCurrentStarAwardIndex(kStarBoxesTaken);
        status.SaveCurrentLevelAwardIndex(kLevelBoxesTaken);
        // Some of the day's videos, visits, waterings and video seeds are used.
        status.CheckDayVideo();
        status.SaveTodayVideoLife(1);
        status.UpdateGardenFreeData();
        status.SaveTodayFreeTimeVisit(status.m_nFreeVisitLeft - 1);
        status.SaveCurrentDayWaterTimeLeft(status.m_nWaterTimeLeft - 1);
        status.SaveTodayVideoSeedsLeft(status.m_nVideoSeedsLeft - 1);
        // The first game is played from the title, and the map opens at its end.
        CUserDataMgr::SaveEnterGame();
        game.Stop();
        ASSERT_TRUE(game.Launch());
        ASSERT_TRUE(OpenTheMap(game));
    }
    // The log was folded into the file at the quit; without it, damage to the file cannot be read over.
    fs::remove(home / (std::string(Game::kSaveFile) + "-wal"));
}

/// What a launch of the game leaves in the save, once the splash has passed.
struct Launched {
    /// As the store opened it, before the start-up read it.
    Values opened;
    Values left;
    int reached = 0;
    /// The game's clock and the device's, at the end.
    int time = 0;
    int wall = 0;
    /// What the save holds once the player has then won the reached level, where asked.
    Values won;
    bool sawTheMap = false;
    /// Whether winning it raised the data-error board, which the player then tapped through to win the level that the
    /// repaired save reached.
    bool sawTheDataError = false;
    /// The level last won.
    int wonLevel = 0;
    /// The coins once the tap on the data-error board has repaired the save.
    int repairedCoins = 0;
};

/// After the launch, the player taps the title's start, looks at the map and wins the level that the save has reached,
/// with all three stars.
/// Or opens the map and lets its pop-ups and guides come up.
enum class Then { Rest, OpenTheMapAndWin, OpenTheMap };

/// Wins the reached level with all three stars, as the level would store it; the level won.
int WinTheReachedLevel(dev::HeadlessGame& game)
{
    CGameStatusMgr& status = GameStatus();
    const int level = status.GetReachStage();
    WinLevel(status, level, 3);
    game.Wait(1);
    return level;
}

/// With the clock `later` on from the start of the clock of a new game.
Launched LaunchOn(const fs::path& home, Then then = Then::Rest, std::chrono::seconds later = {})
{
    Launched launched;
    dev::HeadlessGame game({.home = home});
    game.GetClock().Advance(later);
    launched.opened = engine::GetStore().All();
    EXPECT_TRUE(game.Launch());
    // Past the splash, which stores the checksum that a save lacks; a save that lost its consent asks for it again.
    game.Wait(kPastTheSplash);
    launched.left = engine::GetStore().All();
    launched.reached = GameStatus().GetReachStage();
    launched.time = GameStatus().GetTime();
    launched.wall = static_cast<int>(game.GetClock().WallSeconds());
    if (then == Then::OpenTheMap) {
        launched.sawTheMap = OpenTheMap(game);
        game.Wait(kPopUpsSeconds);
        launched.left = engine::GetStore().All();
    }
    if (then == Then::OpenTheMapAndWin) {
        launched.sawTheMap = OpenTheMap(game);
        launched.wonLevel = WinTheReachedLevel(game);
        constexpr const char* kDataError = "DataErrorShowLayer";
        launched.sawTheDataError = dev::IsVisible(kDataError);
        if (launched.sawTheDataError) {
            // The tap restarts from the splash, which repairs the guarded values; the player plays on from there.
            game.Tap(dev::TouchPoint(*dev::FindVisible(kDataError).front()));
            game.Wait(kPastTheSplash);
            launched.repairedCoins = GameStatus().GetMoney();
            EXPECT_TRUE(OpenTheMap(game));
            launched.wonLevel = WinTheReachedLevel(game);
        }
        launched.won = engine::GetStore().All();
    }
    return launched;
}

/// A copy of the save in `home`, to be damaged, that lost the keys in `lost`.
std::unique_ptr<TempFolder> CopyOfSave(const fs::path& home, const Values& lost = {})
{
    auto copy = std::make_unique<TempFolder>();
    fs::copy_file(home / Game::kSaveFile, copy->Path() / Game::kSaveFile);
    for (const auto& [key, value] : lost)
        Query(copy->Path() / Game::kSaveFile, fmt::format("DELETE FROM saved WHERE key = '{}'", key));
    return copy;
}

/// The values of `saved` that the same launches of the save whole leave as they were, as `whole`, and that `after`
/// changed, each as "KEY: saved -> after" ("-" for none), leaving out those in `lost` and those taken anew with them.
std::vector<std::string> RewrittenBeside(const Values& saved, const Values& after, const Values& lost,
                                         const Values& whole, const std::set<std::string>& anew)
{
    std::vector<std::string> rewritten;
    for (const auto& [key, value] : saved) {
        const auto left = whole.find(key);
        if (lost.contains(key) || anew.contains(key) || left == whole.end() || left->second != value)
            continue;
        const auto now = after.find(key);
        if (now == after.end() || now->second != value)
            rewritten.push_back(fmt::format("{}: {} -> {}", key, value, now == after.end() ? "-" : now->second));
    }
    return rewritten;
}

/// The login records of the save, where it lost a reference of the time service. The launches of this fixture come
/// with the clocks back from where the save was left, a jump, which the save whole's first launch finds and forgives,
/// starting the ring afresh. A save without the pair takes it anew at that launch and finds the jump only at the next,
/// whose ring then starts afresh where the save whole's goes on.
std::set<std::string> LoginRecordsTakenAnewWith(const Values& lost)
{
    const bool pairLost = lost.contains("StandordServerTime") || lost.contains("StandordLocalTime");
    std::set<std::string> anew;
    for (int slot = 0; pairLost && slot < GameClock::kLoginRecordSlots; ++slot)
        for (const keys::KeyFamily& field : keys::kLoginRecordFields)
            anew.insert(field(slot).name);
    return anew;
}

class LostKeys : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_saved = new TempFolder;
        MakeSave(s_saved->Path());
        const auto copy = Copy();
        s_intact = new Launched(LaunchOn(copy->Path()));
        s_intactAgain = new Launched(LaunchOn(copy->Path(), Then::OpenTheMapAndWin));
    }

    static void TearDownTestSuite()
    {
        delete s_intactAgain;
        delete s_intact;
        delete s_saved;
    }

    /// A copy of the save, to be damaged.
    static std::unique_ptr<TempFolder> Copy() { return CopyOfSave(s_saved->Path()); }

    static const Values& Saved() { return s_intact->opened; }

    /// The values of the save that the same launches on it whole leave as they were, as `whole`, and that `after`
    /// changed, each as "KEY: saved -> after" ("-" for none), leaving out those in `lost`.
    static std::vector<std::string> Rewritten(const Values& after, const Values& lost, const Values& whole)
    {
        return RewrittenBeside(Saved(), after, lost, whole, LoginRecordsTakenAnewWith(lost));
    }

    /// After one launch.
    static std::vector<std::string> Rewritten(const Values& after, const Values& lost)
    {
        return Rewritten(after, lost, s_intact->left);
    }

    static inline TempFolder* s_saved = nullptr;
    static inline Launched* s_intact = nullptr;
    /// The second launch on the save whole, after which the player wins the reached level.
    static inline Launched* s_intactAgain = nullptr;
};

TEST_F(LostKeys, TheSaveIsThatOfAPlayerWhoseBoxesAndStarsTheRulesWouldChange)
{
    EXPECT_EQ(Saved().at("CurrentStage"), std::to_string(kReached));
    EXPECT_EQ(Saved().at("StarNum_1"), "1");
    EXPECT_EQ(Saved().at("BlueDiamond"), std::to_string(kBlueDiamondsLeft));
    EXPECT_EQ(Saved().at("CurrentStarAwardIndex"), std::to_string(kStarBoxesTaken));
    EXPECT_EQ(Saved().at("CurrentLevelAwardIndex"), std::to_string(kLevelBoxesTaken));
    EXPECT_EQ(Saved().at("StarStatus"), "1");
    EXPECT_EQ(Saved().at("FirstEnterGameFlag"), "1");
    EXPECT_EQ(s_intact->reached, kReached);
    EXPECT_TRUE(s_intactAgain->sawTheMap);
    EXPECT_THAT(Rewritten(s_intact->left, {}), testing::IsEmpty());
}

// Each key whose absence the load or the first launch once took for a new player or an old save, as damage leaves it
// missing from a save that has every other.
TEST_F(LostKeys, AKeyMissingTakesItsDefaultAndRewritesNoOther)
{
    struct Case {
        const char* key;
        /// What the loaded game shows of the missing key.
        std::function<void(const Launched&)> check;
    };
    const auto writtenAsAtEveryLaunch = [](const char* key) {
        return [key](const Launched& launched) { EXPECT_EQ(launched.left.at(key), s_intact->left.at(key)); };
    };
    // The first contact's references are a pair, which the server's answer takes anew; one alone carries no time over.
    const auto referencesTakenAnew = [](const Launched& launched) {
        EXPECT_NEAR(launched.time, launched.wall, 1);
        for (const char* key : {"StandordServerTime", "StandordLocalTime"})
            EXPECT_NEAR(std::stoi(launched.left.at(key)), launched.wall, kPastTheSplash + 1) << key;
    };
    const Case cases[] = {
        {"StarStatus", writtenAsAtEveryLaunch("StarStatus")},
        {"FirstEnterGameFlag", writtenAsAtEveryLaunch("FirstEnterGameFlag")},
        {"CurrentStage", [](const Launched& launched) { EXPECT_EQ(launched.reached, kReached); }},
        {"First_Enter_Zumbo", writtenAsAtEveryLaunch("First_Enter_Zumbo")},
        {"PlayerEnterTimeValue", writtenAsAtEveryLaunch("PlayerEnterTimeValue")},
        {"BlueDiamond", [](const Launched&) { EXPECT_EQ(GameStatus().GetBlueDiamond(), 0); }},
        {"CurrentStarAwardIndex", [](const Launched&) { EXPECT_EQ(GameStatus().m_nCurrentStarAwardIndex, 0); }},
        {"StandordServerTime", referencesTakenAnew},
        {"StandordLocalTime", referencesTakenAnew},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        ASSERT_TRUE(Saved().contains(test.key));
        const auto copy = Copy();
        Query(copy->Path() / Game::kSaveFile, fmt::format("DELETE FROM saved WHERE key = '{}'", test.key));
        const Launched launched = LaunchOn(copy->Path());
        ASSERT_FALSE(launched.opened.contains(test.key));
        EXPECT_THAT(Rewritten(launched.left, {{test.key, ""}}), testing::IsEmpty());
        test.check(launched);
    }
}

// Keys lost together, where the first launch once took them for an old save or a new player. The guard's checksum lost
// with a value that it guards: the backups, written with the checksum, keep that value for the guard to restore, as
// where the value alone is lost; where a backup of another value is lost too, the guarded value is taken back from its
// own backup, and that is not written over with the value's default.
TEST_F(LostKeys, KeysMissingTogetherRewriteNoOther)
{
    const struct {
        std::vector<std::string> missing;
        std::function<void(const Launched&)> check;
        /// What the case takes anew by rights.
        std::vector<std::string> anew{};
        Then then = Then::Rest;
    } cases[] = {
        {{"CurrentStage", "PlayerEnterTimeValue"},
         [](const Launched& launched) { EXPECT_EQ(launched.left.at("a"), std::to_string(kReached)); }},
        {{"CurrentStage", "PlayerEnterTimeValue", "c"},
         [](const Launched& launched) {
             EXPECT_EQ(launched.left.at("a"), std::to_string(kReached));
             EXPECT_EQ(launched.reached, kReached);
         }},
        {{"StarStatus", "CurrentStarAwardIndex"},
         [](const Launched& launched) { EXPECT_EQ(launched.left.at("StarNum_1"), Saved().at("StarNum_1")); }},
        // The reached level and its backup lost beside the checksum: the checksum and the values that stand tell it,
        // and the guard passes the player's win.
        {{"CurrentStage", "a"},
         [](const Launched& launched) {
             EXPECT_EQ(launched.reached, kReached);
             EXPECT_THAT(launched.left, testing::Contains(testing::Pair("a", std::to_string(kReached))));
             EXPECT_FALSE(launched.sawTheDataError);
             EXPECT_EQ(launched.won.at("c"), Saved().at("c"));
         },
         {},
         Then::OpenTheMapAndWin},
        // The coins and their backup lost beside the checksum, with the reached level: too much is lost for the
        // checksum to tell, so the lost values take their defaults under a new checksum, the boosters stand, and the
        // guard passes the player's win.
        {{"CurrentStage", "a", "Coin", "b"},
         [](const Launched& launched) {
             EXPECT_EQ(launched.reached, 1);
             EXPECT_FALSE(launched.sawTheDataError);
             EXPECT_EQ(launched.won.at("c"), Saved().at("c"));
         },
         {"PlayerEnterTimeValue"},
         Then::OpenTheMapAndWin},
    };
    for (const auto& [missing, check, anew, then] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(missing, ", ")));
        const auto copy = Copy();
        Values lost;
        for (const std::string& key : missing) {
            Query(copy->Path() / Game::kSaveFile, fmt::format("DELETE FROM saved WHERE key = '{}'", key));
            lost.emplace(key, "");
        }
        for (const std::string& key : anew)
            lost.emplace(key, "");
        const Launched launched = LaunchOn(copy->Path(), then);
        EXPECT_THAT(Rewritten(launched.left, lost), testing::IsEmpty());
        check(launched);
    }
}

/// A set of 1 to 8 of the save's own keys, drawn from `seed`. A salvage loses a stretch of the keys that one leaf holds
/// in their order, or keys scattered over the leaves, and mostly few.
Values DrawLost(const Values& saved, unsigned seed)
{
    constexpr int kMostLost = 8;
    std::mt19937 random(seed);
    std::discrete_distribution<int> sizes{0, 24, 12, 8, 6, 4, 3, 2, 1};
    const int size = sizes(random);
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved)
        keys.push_back(key);
    std::vector<std::string> drawn;
    if (random() % 2 == 0) {
        const auto first = keys.begin() + static_cast<std::ptrdiff_t>(random() % (keys.size() - kMostLost));
        drawn.assign(first, first + size);
    } else {
        std::sample(keys.begin(), keys.end(), std::back_inserter(drawn), size, random);
    }
    Values lost;
    for (const std::string& key : drawn)
        lost.emplace(key, "");
    return lost;
}

std::string Listed(const Values& lost)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : lost)
        keys.push_back(key);
    return fmt::format("{}", fmt::join(keys, ", "));
}

/// The sets of lost keys drawn from the seeds of a block, blocks being run side by side.
class AnySetOfLostKeys : public LostKeys, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr unsigned kSetsABlock = 50;
};

// Any set of keys lost together, each taking its own default, rewrites none of the values that stand beside them: not
// at the launch, nor at the next, on which the player opens the map, nor when the player then wins a level. Values that
// the same launches of the save whole rewrite, as times and login records, are left out.
TEST_P(AnySetOfLostKeys, RewritesNoOtherValue)
{
    for (unsigned seed = GetParam() * kSetsABlock + 1; seed <= (GetParam() + 1) * kSetsABlock; ++seed) {
        const Values lost = DrawLost(Saved(), seed);
        const auto copy = Copy();
        for (const auto& [key, value] : lost)
            Query(copy->Path() / Game::kSaveFile, fmt::format("DELETE FROM saved WHERE key = '{}'", key));
        const Launched first = LaunchOn(copy->Path());
        const Launched second = LaunchOn(copy->Path(), Then::OpenTheMapAndWin);
        std::vector<std::pair<const char*, std::vector<std::string>>> rewritten{
            {"the launch", Rewritten(first.left, lost)},
            {"the next launch", Rewritten(second.left, lost, s_intactAgain->left)},
        };
        // Where the guard finds the values changed, the player taps through the data-error board, and the repair's
        // values are compared once the player has won the level that the repaired save reached. Where the reached
        // level, its backup and the checksum are lost together, nothing tells the level any more: it is 1, and the
        // player wins level 1 again, with its stars and its blue diamond, which is the player's own doing.
        if (second.wonLevel == s_intactAgain->wonLevel)
            rewritten.emplace_back("the won level", Rewritten(second.won, lost, s_intactAgain->won));
        for (const auto& [when, values] : rewritten) {
            if (!values.empty()) {
                ADD_FAILURE() << "seed " << seed << ", lost " << Listed(lost) << ": " << when << " rewrote "
                              << fmt::format("{}", fmt::join(values, ", "));
                break;
            }
        }
    }
}

constexpr unsigned kBlocksOfSets = 6;
INSTANTIATE_TEST_SUITE_P(Seeds, AnySetOfLostKeys, testing::Range(0u, kBlocksOfSets));

// A reached level that a salvage lost, whose backup and checksum stand, is taken back at the load: the map opens at it
// on the first launch, the launch's login record keeps it, and winning it raises no data-error board, since the player
// changed nothing.
TEST_F(LostKeys, AReachedLevelLostBesideItsBackupIsTakenBackAtTheLoad)
{
    const auto copy = Copy();
    Query(copy->Path() / Game::kSaveFile, "DELETE FROM saved WHERE key = 'CurrentStage'");
    const Launched launched = LaunchOn(copy->Path(), Then::OpenTheMapAndWin);
    EXPECT_EQ(launched.reached, kReached);
    EXPECT_TRUE(launched.sawTheMap);
    EXPECT_FALSE(launched.sawTheDataError);
    EXPECT_EQ(launched.wonLevel, kReached);
    for (const auto& [key, value] : s_intact->left) {
        if (key.starts_with("LoginRecordLevel")) {
            EXPECT_EQ(launched.left.at(key), value) << key;
        }
    }
}

// Coins changed from outside are not kept by deleting guarded keys beside them: the guard still finds them changed when
// the player wins a level, and the player's tap on the data-error board brings back the coins of the backups.
TEST_F(LostKeys, CoinsChangedFromOutsideAreNotKeptByDeletingKeysBeside)
{
    constexpr int kChangedCoins = 99999;
    const std::vector<std::vector<std::string>> deletions = {
        {},
        {"CurrentStage"},
        {"CurrentStage", "a"},
        {"PlayerEnterTimeValue"},
        {"PlayerEnterTimeValue", "a"},
        {"PlayerEnterTimeValue", "CurrentStage"},
    };
    for (const std::vector<std::string>& deleted : deletions) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(deleted, ", ")));
        const auto copy = Copy();
        const fs::path file = copy->Path() / Game::kSaveFile;
        Query(file, fmt::format("INSERT OR REPLACE INTO saved VALUES ('Coin', '{}')", kChangedCoins));
        for (const std::string& key : deleted)
            Query(file, fmt::format("DELETE FROM saved WHERE key = '{}'", key));
        const Launched launched = LaunchOn(copy->Path(), Then::OpenTheMapAndWin);
        EXPECT_TRUE(launched.sawTheDataError);
        EXPECT_EQ(launched.repairedCoins, std::stoi(Saved().at("b")));
        EXPECT_EQ(launched.wonLevel, kReached);
    }
}

// Saves of the builds from before the stars and the blue diamonds lack the flags and what came with them, and are
// still migrated once.
TEST_F(LostKeys, AnOldBuildsSaveIsStillMigrated)
{
    struct Case {
        std::vector<const char*> missing;
        std::function<void(const Launched&)> check;
    };
    const Case cases[] = {
        {{"StarStatus", "CurrentStarAwardIndex", "CurrentLevelAwardIndex"},
         [](const Launched& launched) {
             for (const int stage : {1, 2, 40})
                 EXPECT_EQ(launched.left.at(fmt::format("StarNum_{}", stage)), "3") << stage;
             EXPECT_EQ(launched.left.at("StarStatus"), "1");
             EXPECT_EQ(launched.left.at("CurrentLevelAwardIndex"), "6");
         }},
        {{"FirstEnterGameFlag", "BlueDiamond"},
         [](const Launched& launched) {
             EXPECT_EQ(launched.left.at("BlueDiamond"), std::to_string(kReached));
             EXPECT_EQ(launched.left.at("FirstEnterGameFlag"), "1");
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.missing.front());
        const auto copy = Copy();
        for (const char* key : test.missing)
            Query(copy->Path() / Game::kSaveFile, fmt::format("DELETE FROM saved WHERE key = '{}'", key));
        test.check(LaunchOn(copy->Path()));
    }
}

/// Random bytes over the save's file at `at`, as a failing disk or a stray write leaves them; `seed` chooses them.
void DamageBytes(const fs::path& file, std::size_t at, std::size_t length, unsigned seed)
{
    std::string bytes = *ReadFile(file);
    std::mt19937 random(seed);
    for (std::size_t byte = 0; byte < length; ++byte)
        bytes.at(at + byte) = static_cast<char>(random());
    WriteFile(file, bytes);
}

/// The page, the first being 1, of the table's leaf that holds the key; 0 for none. The key index holds the key too.
std::size_t TableLeafOf(const std::string& file, const std::string& key)
{
    constexpr std::size_t kPage = 4096;
    constexpr char kTableLeaf = '\x0d';
    for (std::size_t at = file.find(key); at != std::string::npos; at = file.find(key, at + 1))
        if (file[at / kPage * kPage] == kTableLeaf)
            return at / kPage + 1;
    return 0;
}

TEST_F(LostKeys, DamageToTheLeafOfTheStarStatusCostsOnlyTheValuesThatDoNotStandWhole)
{
    // From the second byte of the leaf's page on: its count of cells and the pointers to the first of them.
    constexpr std::size_t kPage = 4096, kDamagedAt = 12289, kDamaged = 77;
    constexpr unsigned kSeed = 50055;
    const auto copy = Copy();
    const fs::path file = copy->Path() / Game::kSaveFile;
    ASSERT_EQ(TableLeafOf(*ReadFile(file), "StarStatus"), kDamagedAt / kPage + 1);
    DamageBytes(file, kDamagedAt, kDamaged, kSeed);

    const Launched launched = LaunchOn(copy->Path());
    Values lost;
    for (const auto& [key, value] : Saved())
        if (const auto kept = launched.opened.find(key); kept == launched.opened.end() || kept->second != value)
            lost.emplace(key, value);
    ASSERT_TRUE(lost.contains("StarStatus"));
    EXPECT_THAT(Rewritten(launched.left, lost), testing::IsEmpty());
    // The stars of a level whose key was lost are its default, none, and are not made up.
    for (const auto& [key, value] : lost) {
        if (key.starts_with("StarNum_")) {
            EXPECT_FALSE(launched.left.contains(key)) << key;
        }
    }
}

// A save that holds every key the game writes.

constexpr int kEveryReached = 33;
constexpr int kEveryDays = 6;
constexpr int kLaunchesADay = 2;
/// What the save's player had of each day's award.
constexpr int kDailyCoins = 100;
/// How long after the save was last left a copy of it is launched: later on the same day.
constexpr std::chrono::seconds kLaterThatDay{40000};
/// How long after the save was last left the property launches each copy first: soon, while the lost life still
/// recovers and the save's timers and periods run, on the same day. It launches it again a day after that.
constexpr std::chrono::seconds kSoonAfter{600};
constexpr std::chrono::seconds kADay{std::chrono::hours(24)};

/// The names of the table of saved keys, as the game spells them; a family's keeps its "%d".
std::vector<std::string> NamesOfTheTable()
{
    const auto text = ReadFile(fs::path(GLIMMIX_SOURCE_DIR) / "src/core/save/SaveKeys.h");
    EXPECT_TRUE(text);
    std::vector<std::string> names;
    const std::regex name(R"re(\{"([^"]+)")re");
    for (auto match = std::sregex_iterator(text->begin(), text->end(), name); match != std::sregex_iterator(); ++match)
        names.push_back((*match)[1]);
    return names;
}

/// Whether the key is the name or, for a family, one of its members.
bool IsOf(const std::string& key, const std::string& name)
{
    static const std::regex number("%d");
    return std::regex_match(key, std::regex(std::regex_replace(name, number, "[0-9]+")));
}

/// A player past level 30 who launched the game on several days, twice a day, took each day's award, started the sky
/// express and used every feature that the game saves, as the game's own setters write it; the wall clock's time,
/// from the start of a new game's clock, when the save was last left.
std::chrono::seconds MakeSaveOfEveryKey(const fs::path& home)
{
    dev::HeadlessGame game({.home = home});
    engine::GetStore().SetInt("ShowPrivacy", 1);
    int level = 1;
    for (int day = 0; day < kEveryDays; ++day) {
        for (int launch = 0; launch < kLaunchesADay; ++launch) {
            if (day > 0 || launch > 0) {
                game.Stop();
                game.GetClock().Advance(launch == 0 ? std::chrono::hours(20) : std::chrono::hours(4));
            }
            // The device's clock is set back once, early on: a jump, which starts the login records afresh.
            if (day == 0 && launch == 1)
                game.GetClock().ShiftWall(-std::chrono::hours(5));
            EXPECT_TRUE(game.Launch());
            EXPECT_TRUE(game.WaitUntil([] { return dev::IsVisible("MainMenuLayer"); }));
        }
        CGameStatusMgr& status = GameStatus();
        for (; level < kEveryReached * (day + 1) / kEveryDays; ++level) {
            EXPECT_TRUE(WinLevel(status, level, StarsWon(level)));
        }
        status.SaveEnterDaily();
        EXPECT_EQ(status.CheckAndHandleDailyAward(), 1) << "day " << day;
        status.AddMoney(kDailyCoins);
        status.CheckAndHandleBackAward();
    }
    CGameStatusMgr& status = GameStatus();
    const int now = status.GetTime();
    CUserDataMgr::SaveEnterGame();

    // Economy and progress
    status.AddDiamond(12);
    for (int id = 1; id <= Wallet::kItemKinds; ++id)
        status.AddItem(id, 1);
    status.SaveCurrentStarAwardIndex(kStarBoxesTaken);
    status.SaveCurrentLevelAwardIndex(kLevelBoxesTaken);
    status.SetStageUnlockInfo(1);
    CUserDataMgr::SaveSelectStageFirstEnter(2);
    CUserDataMgr::SaveHardLevelGuideInfo(1);
    CUserDataMgr::SaveHardLevelFailureInfo(1, 2);
    CUserDataMgr::SaveNewestLevelFailureTimes(2);

    // Lives: two lost, the first still recovering at the next launch, and unlimited lives had and run out.
    status.SpendLife();
    status.SpendLife();
    status.SaveUnlimitedHealthLastTime(3600);
    status.SaveUlimitedHealthStartTime(now - 2 * 3600);
    status.SaveUseUliimitedHealth(0);

    // The sky express, started, with its first gift taken; the store channel's gift.
    status.SaveSkyExpressShow();
    status.StartSkyExpress();
    status.SaveCurrentSkyExpressIndex(1);
    status.SetLastZeluAwardTime();
    CUserDataMgr::SaveMaxMailID(3);

    // Offers and purchases
    status.SaveOneSpecialStartTime(now);
    status.SaveBigSaleStartTime(now);
    status.SaveSpecialOfferStartTime(now);
    status.SaveLastBigSaleID(2);
    status.SaveLastSpecialOfferID(3);
    status.SaveOneSpecialShowFlag(1);
    status.SaveOneCutOffGiftShowFlag(1);
    status.SaveTestGiftShowFlag(1);
    CUserDataMgr::SaveTestGiftHealthToZERO(1);
    CUserDataMgr::SaveTestGiftCoinUse(200);
    CUserDataMgr::SaveTestGiftTotalCoinUse(900);
    CUserDataMgr::SaveTestGiftItemUse(2);
    CUserDataMgr::SaveTestGiftTotalItemUse(7);
    status.AddGeneralSpecialOfferTimes(2);
    status.SaveLastBigSaleBuyStatus(1);
    status.SaveLastSpecialOfferBuyStatus(1);
    status.SaveNewPlayerBuyStatus(1);
    status.SaveBestGiftsBuyStatus(41, 1);
    status.SaveLastShowBestGifts(41);
    status.SaveLastBestGiftsShowTime();
    status.AddTotalPay(5.99f);
    status.AddCoinToPigGift(150);
    CUserDataMgr::SavePigTime(now);
    CUserDataMgr::SavePigStatus(1);

    // Turntable: two spins today, one by video, and a node's award.
    status.SetSpStartTime(now);
    status.AddSpPower();
    status.AddSpDayUseInfo(0, 0);
    status.AddSpDayUseInfo(1, 0);
    status.AddTotalUseSpTimes();
    status.SetNodeAwardAcqureInfo(0);
    status.SetBigAwardInfo();
    status.SaveLastEnterSpinTime();
    CUserDataMgr::SaveSpOwedPrize(-1, 0);

    // Light sky and sky arena
    status.SaveStarLevel(2, 1);
    status.SaveLightStage(1);
    status.SaveLightHealthNumber(2);
    status.SaveLightHealthRecoveTime();
    status.SaveCurrentLightTime();
    status.SaveLightCompleted(0);
    status.SaveLightAwardGetInfo(1);
    status.SaveSkyArenaTerms(1);
    status.SaveSkyArenaStartTime(now);
    status.SaveSkyArenaRecoverTime(now);
    status.SaveSkyArenaLives(8);
    status.SaveSkyArenaBuyCardInfo(1);
    status.SaveSkyArenaCurrentStage(2);
    status.SaveSkyArenaComplete(0);
    status.SaveSkyHealthRecoverTimes(1);
    status.SaveSkyArenaAwardInfo(1, 1, 1);

    // Videos, award boxes and the day's garden allowances, some used.
    status.CheckDayVideo();
    status.SaveTodayVideoLife(1);
    status.SaveTodayVideoMoney(1);
    status.SaveTodayOtherVideoMoney(1);
    status.SetTodayVideoAwardGetStatus(1);
    CUserDataMgr::SaveThisVideoLifeTime();
    CUserDataMgr::SaveThisVideoMoneyTime();
    CUserDataMgr::SaveCurrentVideoIndex(1);
    status.SaveLastFreeVideoTime(now);
    status.SaveTodayUseFreeVideoTimes(1);
    status.AddTodayAwardBoxUseTimes();
    CUserDataMgr::SaveLastUseAwardBoxTime();
    status.AddNewPlayTotalVideoTimes();
    status.UpdateGardenFreeData();
    status.SaveTodayFreeTimeVisit(status.m_nFreeVisitLeft - 1);
    status.SaveCurrentDayWaterTimeLeft(status.m_nWaterTimeLeft - 1);
    status.SaveTodayVideoSeedsLeft(status.m_nVideoSeedsLeft - 1);
    status.SaveTodayVideoVisitTimesLeft(1);
    status.SaveTodayVideoWaterTimesLeft(1);

    // Cash and red envelopes
    CUserDataMgr::SaveCashValue(1.5f);
    CUserDataMgr::SaveLastOnlineRed(0.3f);
    CUserDataMgr::SaveLastLvRed(0.2f);
    CUserDataMgr::SaveLevelCashStatus(CConfigFileMgr::instance()->getEcnomicInfo().RedEnvelopeShow.front());
    CUserDataMgr::SaveRedAutoShow(1);
    keys::kCashChangesAsked.Clear();
    keys::kNewPlayerRed.Write(1);

    // Honours, story tasks and chests
    const auto& [honour, info] = *CConfigFileMgr::instance()->AnnorInfos.begin();
    status.SaveAnnorAlreadyAwardInfo(honour, info.Des.begin()->first);
    const auto& [chapter, scene] = *CConfigFileMgr::instance()->BigSceneTasks.begin();
    CUserDataMgr::SaveLevelTaskComplete(chapter, std::next(scene.BigLevel.begin())->first);
    CUserDataMgr::SaveLevelTaskAwardComplete(chapter, scene.Award.begin()->first);

    // Settings and things shown once
    status.SaveGameSpeedTime(1.2f);
    status.SaveSpeedScaleFlag();
    CUserDataMgr::SaveRankStatus(1);
    CUserDataMgr::SaveAlreadyRank();
    CUserDataMgr::SaveGiftFlag(1);
    CUserDataMgr::SavePlayerClickInfo(0, 3);
    keys::kEventUseInfo(1).Write(1);
    status.SaveFirstEnterShop();
    status.SaveFirstEnterSpin();
    status.SaveFirstShowSmallLevel();
    status.SaveFirstDeliverLevel();
    status.SaveColorBallGuide();
    status.SaveAdsGuideInfo();
    status.SaveUiArrowGuide();
    status.SaveAnnorUiShow();
    status.SaveAlreadyEnterAnnor();
    status.SaveSkyArenaUiShow();
    status.SaveLightSkyUiShow();
    status.SavePigUiShow();
    status.SaveBuildSceneShow();
    status.SaveGreenHouseShow();
    status.SaveBigSceneBuildGuide();
    status.SaveGetNewPlayerGift();

    // Garden: a plant growing in the first bowl, a pest on it, and coins stolen.
    for (int field = 0; field < BowlFieldCount; ++field)
        status.SaveGardenData(1, field, field == BowlFieldStageStartTime ? now : 1);
    status.AddSeedNumber(1, 1);
    status.AddSeedNumber(2, 1);
    status.SaveEnterGardenTime();
    status.SaveEnterGarden();
    status.SaveEnterFriendGarden();

    game.Stop();
    EXPECT_TRUE(game.Launch());
    EXPECT_TRUE(OpenTheMap(game));
    const auto left = std::chrono::seconds(static_cast<std::int64_t>(game.GetClock().WallSeconds()) -
                                           engine::ManualClock::kDefaultStart);
    game.Stop();
    fs::remove(home / (std::string(Game::kSaveFile) + "-wal"));
    return left;
}

/// Whether a launch comes on the day the save was left, or on the next.
enum class Day { Same, Next };

/// Whether the key holds what a day's award pays: coins, boosters, lives, and the guard's backups and checksum.
bool HoldsADaysAward(const std::string& key)
{
    static const std::regex paid(
        "Coin|Diamond|Item_[0-9]+|[a-f]|PlayerEnterTimeValue|CurrentHealth|UseUlimitedHealth|Ulimited.*");
    return std::regex_match(key, paid);
}

/// The values of the save that a launch takes anew, by rights, where the save lost the keys.
std::set<std::string> TakenAnewWith(const Values& saved, const Values& lost, Day day)
{
    std::set<std::string> anew;
    // The first contact's two times carry a time over only as a pair, which the server's answer takes anew.
    const char* const pair[] = {"StandordServerTime", "StandordLocalTime"};
    if (std::ranges::any_of(pair, [&lost](const char* key) { return lost.contains(key); }))
        anew.insert(std::begin(pair), std::end(pair));
    // A lost day of the award is taken as the cycle's first, taken on the day it was: the next day's award is the
    // second day's, not the one after the day that was lost, and pays its own rewards.
    if (day == Day::Next && lost.contains("DailyAward")) {
        for (const auto& [key, value] : saved) {
            if (HoldsADaysAward(key))
                anew.insert(key);
        }
    }
    // Nothing else is left out: every other value that the same launches of the save whole leave as it was stands.
    return anew;
}

class EveryKey : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_saved = new TempFolder;
        s_left = MakeSaveOfEveryKey(s_saved->Path());
        s_later = s_left + kLaterThatDay;
        s_whole = new Launched(LaunchOn(Copy()->Path(), Then::OpenTheMap, s_later));
        const auto copy = Copy();
        s_wholeSoon = new Launched(LaunchOn(copy->Path(), Then::OpenTheMap, s_left + kSoonAfter));
        s_wholeNextDay = new Launched(LaunchOn(copy->Path(), Then::OpenTheMap, s_left + kSoonAfter + kADay));
    }

    static void TearDownTestSuite()
    {
        delete s_wholeNextDay;
        delete s_wholeSoon;
        delete s_whole;
        delete s_saved;
    }

    static std::unique_ptr<TempFolder> Copy() { return CopyOfSave(s_saved->Path()); }

    static const Values& Saved() { return s_whole->opened; }

    /// A copy of the save that lost the keys.
    static std::unique_ptr<TempFolder> CopyLosing(const Values& lost) { return CopyOfSave(s_saved->Path(), lost); }

    /// The game on the save in `home`, launched soon after the save was left, past the splash.
    static std::unique_ptr<dev::HeadlessGame> LaunchSoonAfter(const fs::path& home)
    {
        auto game = std::make_unique<dev::HeadlessGame>(GameOptions{.home = home});
        game->GetClock().Advance(s_left + kSoonAfter);
        EXPECT_TRUE(game->Launch());
        game->Wait(kPastTheSplash);
        return game;
    }

    /// The values of the save that the same launches of it whole leave as they were, as `whole`, and that `after`
    /// changed, as "KEY: saved -> after", leaving out those in `lost` and those that go with them.
    static std::vector<std::string> Rewritten(const Values& after, const Values& lost, const Values& whole,
                                              Day day = Day::Same)
    {
        return RewrittenBeside(Saved(), after, lost, whole, TakenAnewWith(Saved(), lost, day));
    }

    /// After the launch later that day.
    static std::vector<std::string> Rewritten(const Values& after, const Values& lost)
    {
        return Rewritten(after, lost, s_whole->left);
    }

    static inline TempFolder* s_saved = nullptr;
    /// When the save was last left, from the start of a new game's clock.
    static inline std::chrono::seconds s_left{};
    static inline std::chrono::seconds s_later{};
    static inline Launched* s_whole = nullptr;
    /// The launches of the save whole that the property makes of each copy: soon, and a day after that.
    static inline Launched* s_wholeSoon = nullptr;
    static inline Launched* s_wholeNextDay = nullptr;
};

TEST_F(EveryKey, TheSaveHoldsEveryKeyOfTheTable)
{
    // Keys that the game never writes.
    const std::set<std::string> neverWritten = {
        "FirstEnterGameTime", // read at the load, and nothing writes it
    };
    std::vector<std::string> lacking;
    for (const std::string& name : NamesOfTheTable()) {
        if (neverWritten.contains(name))
            continue;
        if (std::ranges::none_of(Saved(), [&name](const auto& entry) { return IsOf(entry.first, name); }))
            lacking.push_back(name);
    }
    EXPECT_THAT(lacking, testing::IsEmpty());
    EXPECT_GE(std::stoi(Saved().at("LoginRecordIndex")), kEveryDays * kLaunchesADay);
    EXPECT_GE(std::stoi(Saved().at("DailyAward")), kEveryDays);
    EXPECT_EQ(Saved().at("SkyExpressShow"), "1");
    EXPECT_GT(std::stoi(Saved().at("CurrentStage")), 30);
}

// A day's award whose day or time is lost, or both where a guide that follows the award has run, is taken as taken
// already, the login records' count as the records that stand tell it, and a flag whose start the save holds as set:
// later that day, the award is not paid again, the launch's login record does not go over one that stood, the sky
// express does not start over, nor the first contact's pair of times; and the award moves on with the next day.
TEST_F(EveryKey, ADaysAwardTheLoginRecordsCountOrAFlagLostRewritesNoOther)
{
    const struct {
        std::vector<std::string> lost;
        /// What the launch leaves of the first lost key.
        const char* left;
        /// The day of the award that the next day's launch pays.
        int nextDay;
    } cases[] = {
        {{"DailyAward"}, "1", 2},
        {{"DailyAwardTime"}, nullptr, kEveryDays + 1},
        {{"DailyAward", "DailyAwardTime"}, "1", 2},
        {{"DailyAward", "DailyAwardTime", "FirstDaily"}, "1", 2},
        {{"LoginRecordIndex"}, s_whole->left.at("LoginRecordIndex").c_str(), kEveryDays + 1},
        {{"SkyExpressShow"}, "1", kEveryDays + 1},
        {{"AlreadyGetServerTime"}, "1", kEveryDays + 1},
        {{"FirstLogin"}, "1", kEveryDays + 1},
    };
    for (const auto& [keys, left, nextDay] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(keys, ", ")));
        Values lost;
        for (const std::string& key : keys) {
            ASSERT_TRUE(Saved().contains(key));
            lost.emplace(key, "");
        }
        const auto copy = CopyLosing(lost);
        const Launched launched = LaunchOn(copy->Path(), Then::OpenTheMap, s_later);
        EXPECT_THAT(Rewritten(launched.left, lost), testing::IsEmpty());
        // The title's start leads to the map, as for the save whole, not to a newcomer's first level.
        EXPECT_TRUE(launched.sawTheMap);
        if (left) {
            EXPECT_THAT(launched.left, testing::Contains(testing::Pair(keys.front(), left)));
        }
        // The award still moves on with the next calendar day.
        const Launched nextDayLaunch = LaunchOn(copy->Path(), Then::OpenTheMap, s_later + kADay);
        EXPECT_EQ(nextDayLaunch.left.at("DailyAward"), std::to_string(nextDay));
    }
}

// A ring of login records that went round, whose count is lost: the launch's record goes after the newest, over the
// oldest, as the launch of the save whole writes it, and no other record is rewritten.
TEST_F(EveryKey, ALostCountOfARingThatWentRoundGoesOnAfterTheNewestRecord)
{
    constexpr int kRecords = GameClock::kLoginRecordSlots + 7;
    const auto wrapped = Copy();
    std::chrono::seconds at = s_left + kSoonAfter;
    {
        const auto game = LaunchSoonAfter(wrapped->Path());
        // Starts an hour apart, each writing its record as a start whose request for the time finds no answer does.
        while (GameStatus().m_nLoginRecordIndex < kRecords) {
            game->GetClock().Advance(std::chrono::hours(1));
            at += std::chrono::hours(1);
            GameStatus().m_nServerTime = GameClock::kNoServerTime;
            GameStatus().TimeCallBack(net::Reply{});
        }
        game->Wait(1);
        game->Stop();
    }
    const auto whole = CopyOfSave(wrapped->Path());
    const auto losing = CopyOfSave(wrapped->Path(), {{"LoginRecordIndex", ""}});
    const Launched wholeLaunch = LaunchOn(whole->Path(), Then::Rest, at + std::chrono::hours(1));
    const Launched launched = LaunchOn(losing->Path(), Then::Rest, at + std::chrono::hours(1));
    ASSERT_EQ(wholeLaunch.opened.at("LoginRecordIndex"), std::to_string(kRecords));

    std::vector<std::string> differing;
    for (const auto& [key, value] : wholeLaunch.left) {
        const auto left = launched.left.find(key);
        if (key.starts_with("LoginRecord") && (left == launched.left.end() || left->second != value))
            differing.push_back(
                fmt::format("{}: {} -> {}", key, value, left == launched.left.end() ? "-" : left->second));
    }
    EXPECT_THAT(differing, testing::IsEmpty());
    // The launch wrote over the oldest record, and nothing else.
    const std::string overwritten = fmt::format("LoginRecordTime{}", kRecords % GameClock::kLoginRecordSlots);
    EXPECT_NE(launched.left.at(overwritten), launched.opened.at(overwritten));
}

// Unlimited lives that still run when the launch comes, granted as a reward starts them, keep running where the save
// lost the start or the flag of the period, and rewrite none of the values that stand beside them.
TEST_F(EveryKey, RunningUnlimitedLivesLosingAKeyRewriteNoOther)
{
    const auto running = Copy();
    std::chrono::seconds at = s_left + kSoonAfter;
    {
        const auto game = LaunchSoonAfter(running->Path());
        CGameStatusMgr& status = GameStatus();
        status.SaveUseUliimitedHealth(1);
        status.SaveUlimitedHealthStartTime(status.GetTime());
        status.SaveUnlimitedHealthLastTime(3 * 3600);
        game->Wait(1);
        game->Stop();
    }
    at += kSoonAfter;
    const auto launchLosing = [&running, at](const Values& lost) {
        return LaunchOn(CopyOfSave(running->Path(), lost)->Path(), Then::OpenTheMap, at);
    };
    const Launched whole = launchLosing({});
    ASSERT_EQ(whole.left.at("UseUlimitedHealth"), "1");
    for (const Values& lost : std::vector<Values>{{{"UlimitedHealthStartTime", ""}},
                                                  {{"UseUlimitedHealth", ""}},
                                                  {{"UseUlimitedHealth", ""}, {"UlimitedHealthStartTime", ""}}}) {
        SCOPED_TRACE(Listed(lost));
        const Launched launched = launchLosing(lost);
        EXPECT_THAT(RewrittenBeside(whole.opened, launched.left, lost, whole.left, {}), testing::IsEmpty());
    }
}

/// The sets of keys that the property loses: every key alone, and runs of neighbours in the order of the table's rows,
/// as one damaged leaf loses them.
std::vector<Values> EveryKeyAndRunsOfNeighbours(const fs::path& file)
{
    constexpr std::size_t kRunLengths[] = {3, 8};
    constexpr std::size_t kRunStep = 4;
    const std::vector<std::string> keys = Query(file, "SELECT key FROM saved ORDER BY rowid");
    std::vector<Values> sets;
    for (const std::string& key : keys)
        sets.push_back({{key, ""}});
    for (const std::size_t length : kRunLengths) {
        for (std::size_t first = 0; first + length <= keys.size(); first += kRunStep) {
            Values run;
            for (std::size_t key = first; key < first + length; ++key)
                run.emplace(keys[key], "");
            sets.push_back(run);
        }
    }
    return sets;
}

/// The sets of lost keys whose number in the list gives this block's number, blocks being run side by side.
class AnyKeyOrRunLost : public EveryKey, public testing::WithParamInterface<unsigned> {};

constexpr unsigned kBlocksOfKeys = 16;

// Any key of the save lost, alone or with the keys beside it in the table, takes its default or what the save still
// tells of it, and rewrites none of the values that stand beside it: not at a launch soon after the save was left, on
// which the player opens the map and its pop-ups come up, while the save's timers and periods still run, nor at the
// next launch a day later, on which a lost time that only bites on a new day would show. Values that the same
// launches of the save whole rewrite are left out.
TEST_P(AnyKeyOrRunLost, RewritesNoOtherValue)
{
    const std::vector<Values> sets = EveryKeyAndRunsOfNeighbours(s_saved->Path() / Game::kSaveFile);
    ASSERT_GT(sets.size(), Saved().size());
    for (std::size_t set = GetParam(); set < sets.size(); set += kBlocksOfKeys) {
        const Values& lost = sets[set];
        const auto copy = CopyLosing(lost);
        const Launched soon = LaunchOn(copy->Path(), Then::OpenTheMap, s_left + kSoonAfter);
        const Launched nextDay = LaunchOn(copy->Path(), Then::OpenTheMap, s_left + kSoonAfter + kADay);
        const std::pair<const char*, std::vector<std::string>> rewritten[] = {
            {"the launch", Rewritten(soon.left, lost, s_wholeSoon->left)},
            {"the next day's launch", Rewritten(nextDay.left, lost, s_wholeNextDay->left, Day::Next)},
        };
        for (const auto& [when, values] : rewritten) {
            if (!values.empty()) {
                ADD_FAILURE() << "lost " << Listed(lost) << ": " << when << " rewrote "
                              << fmt::format("{}", fmt::join(values, ", "));
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, AnyKeyOrRunLost, testing::Range(0u, kBlocksOfKeys));

// Runs of launches between which the clocks move, whose saves then lose keys.

constexpr int kLaunchesARun = 8;

/// Where the clocks of a run stand, from those of a new game.
struct Clocks {
    /// The time that ran on every clock.
    std::chrono::seconds run{};
    /// How far the device's clock alone was then set; the time service stayed where it was.
    std::chrono::seconds deviceShift{};

    void SetDevice(dev::HeadlessGame& game, std::chrono::seconds shift)
    {
        game.GetClock().ShiftWall(shift);
        game.Outside().ShiftServerTime(static_cast<int>(-shift.count()));
        deviceShift += shift;
    }

    /// On a new game's clocks.
    void Put(dev::HeadlessGame& game) const
    {
        game.GetClock().Advance(run);
        game.GetClock().ShiftWall(deviceShift);
        game.Outside().ShiftServerTime(static_cast<int>(-deviceShift.count()));
    }
};

/// A player at level 3 with 500 coins who then launches the game again and again, as drawn from `seed`: before each
/// launch the clocks run on some hours, or the device's clock alone is set back some hours, or nothing moves; each
/// launch finds the time service or does not; and after some the player has won levels, gained coins, lost lives and
/// used boosters. Gives where the clocks stood at the end.
Clocks MakeRunOfLaunches(const fs::path& home, unsigned seed)
{
    constexpr int kMostHours = 6;
    std::mt19937 random(seed);
    const auto draw = [&random](int most) { return static_cast<int>(random() % static_cast<unsigned>(most + 1)); };
    Clocks clocks;
    dev::HeadlessGame game({.home = home});
    engine::GetStore().SetInt("ShowPrivacy", 1);
    int reached = 3, coins = 500;
    for (int launch = 0; launch < kLaunchesARun; ++launch) {
        if (launch > 0)
            game.Stop();
        // Half the moves run the clocks on; a move back may go back over several that did.
        if (const int move = std::max(draw(3) - 1, 0); move == 0) {
            const std::chrono::seconds hours = std::chrono::hours(1 + draw(kMostHours - 1));
            game.GetClock().Advance(hours);
            clocks.run += hours;
        } else if (move == 1) {
            clocks.SetDevice(game, -std::chrono::hours(1 + draw(2 * kMostHours - 1)));
        }
        game.Outside().SetLink(draw(1) == 0 ? backend::Link::Online : backend::Link::Offline);
        EXPECT_TRUE(game.Launch());
        game.Wait(1);
        if (launch == 0 || draw(1) == 0) {
            reached += launch == 0 ? 0 : draw(3);
            coins += launch == 0 ? 0 : 100 * draw(10);
            dev::SetReachStage(reached);
            dev::SetCoins(coins);
            dev::SetLives(draw(Lives::kMaxLives));
            dev::SetItemCount(1 + draw(Wallet::kItemKinds - 1), draw(3));
            game.Wait(1);
        }
    }
    game.Stop();
    fs::remove(home / (std::string(Game::kSaveFile) + "-wal"));
    return clocks;
}

/// What the player keeps of the progress that the guard and the clock's check could take back.
struct Progress {
    int level = 0;
    int coins = 0;
    int lives = 0;
    std::vector<int> boosters;
};

/// The memory-only store, holding the values of a save from the start.
class StoreHolding : public engine::KeyValueStore {
public:
    explicit StoreHolding(Values values) : KeyValueStore(std::move(values), std::nullopt) {}
};

/// The save's values launched 10 minutes after its run ended, offline or not, past the splash. They are held in memory,
/// which is what the load reads, and each launch is spared the writes to a file.
Progress LaunchAfterTheRun(const Values& values, const Clocks& clocks, backend::Link link)
{
    dev::HeadlessGame game({.memoryStore = true});
    game.GetGame().GetServices().SetStore(std::make_unique<StoreHolding>(values));
    clocks.Put(game);
    game.GetClock().Advance(std::chrono::minutes(10));
    game.Outside().SetLink(link);
    EXPECT_TRUE(game.Launch());
    game.Wait(1);
    CGameStatusMgr& status = GameStatus();
    Progress progress{.level = status.GetReachStage(), .coins = status.GetMoney(), .lives = status.TickLives().lives};
    for (int id = 1; id <= Wallet::kItemKinds; ++id)
        progress.boosters.push_back(status.GetItemNum(id));
    return progress;
}

/// The values of a save, as its file holds them.
Values ValuesOf(const fs::path& file)
{
    Values values;
    for (const std::string& row : Query(file, "SELECT key || ' ' || value FROM saved")) {
        const std::size_t space = row.find(' ');
        values.emplace(row.substr(0, space), row.substr(space + 1));
    }
    return values;
}

/// The least that a launch of the save leaves of each value: what the launch of the save whole leaves, or what the save
/// holds where that is less, since a set-back of the progress gives back the lives of its record.
Progress LeastOf(const Progress& whole, const Values& saved)
{
    const auto least = [&saved](int launched, const std::string& key) {
        const auto value = saved.find(key);
        return value == saved.end() ? launched : std::min(launched, std::stoi(value->second));
    };
    Progress progress{.level = least(whole.level, "CurrentStage"),
                      .coins = least(whole.coins, "Coin"),
                      .lives = least(whole.lives, "CurrentHealth")};
    for (int id = 1; id <= Wallet::kItemKinds; ++id)
        progress.boosters.push_back(least(whole.boosters[id - 1], fmt::format("Item_{}", id)));
    return progress;
}

/// The runs of launches, one a seed.
class AnyRunOfLaunches : public testing::TestWithParam<unsigned> {};

constexpr unsigned kRunsOfLaunches = 6;

// Whatever the clocks did over a run of launches, a save that then lost any key, alone or with the keys beside it in
// the table, launches with no less of the level, the coins, the lives and the boosters than the save whole, or than it
// holds where a lost key spares it the set-back that the save whole makes: the check of the clock finds no jump in what
// the lost keys leave, and sets nothing back to what they leave. A value is left out where what stands in for a lost
// key decides it: its own key, the lives' recovery time, which then runs from now, a reference of the time service,
// without which the lives recover on the device's clock, and the time of a login record, which then cannot be told
// later than the clock, so that a jump sets the progress back to a later record, whose lives may be fewer.
TEST_P(AnyRunOfLaunches, LosingKeysSetsNoProgressBack)
{
    const unsigned seed = GetParam() + 1;
    TempFolder run;
    const Clocks clocks = MakeRunOfLaunches(run.Path(), seed);
    const fs::path file = run.Path() / Game::kSaveFile;
    const Values saved = ValuesOf(file);
    const backend::Link link = seed % 2 == 0 ? backend::Link::Online : backend::Link::Offline;
    const Progress whole = LaunchAfterTheRun(saved, clocks, link);
    const Progress least = LeastOf(whole, saved);
    static const std::regex livesStandIns(
        "CurrentHealth|HealthRecoverTime|Standord(Server|Local)Time|LoginRecordTime[0-9]+");
    for (const Values& lost : EveryKeyAndRunsOfNeighbours(file)) {
        Values kept = saved;
        for (const auto& [key, value] : lost)
            kept.erase(key);
        const Progress launched = LaunchAfterTheRun(kept, clocks, link);
        const auto fewer = [&lost](int left, int before, const std::regex& standIns) {
            return left < before && std::ranges::none_of(lost, [&standIns](const auto& key) {
                       return std::regex_match(key.first, standIns);
                   });
        };
        bool setBack = fewer(launched.level, least.level, std::regex("CurrentStage")) ||
                       fewer(launched.coins, least.coins, std::regex("Coin")) ||
                       fewer(launched.lives, least.lives, livesStandIns);
        for (int id = 1; id <= Wallet::kItemKinds; ++id)
            setBack = setBack ||
                      fewer(launched.boosters[id - 1], least.boosters[id - 1], std::regex(fmt::format("Item_{}", id)));
        if (setBack) {
            ADD_FAILURE() << "seed " << seed << ", lost " << Listed(lost) << ": level " << launched.level << " of "
                          << least.level << ", coins " << launched.coins << " of " << least.coins << ", lives "
                          << launched.lives << " of " << least.lives << ", boosters "
                          << fmt::format("{} of {}", launched.boosters, least.boosters);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnyRunOfLaunches, testing::Range(0u, kRunsOfLaunches));

} // namespace
