// A save whose numbers are garbled to the ends of an int, or a device whose clocks have run past what an int holds,
// still launches, shows its screens and plays: no sum or offset that takes a value from the save or the clock leaves
// the range of its type. The sanitised build stops at the first that would.
#include "base/CGamePublic.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "core/save/SavedFields.h"
#include "core/state/Wallet.h"
#include "engine/scene/Scene.h"
#include "engine/services/KeyValueStore.h"
#include "harness/HeadlessGame.h"
#include "harness/Monkey.h"
#include "harness/NodeSearch.h"
#include "harness/PlayerSetup.h"
#include "ui/Routes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <chrono>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Limits = std::numeric_limits<int>;

constexpr int kLevelsWon = 30;
constexpr double kPastTheSplash = 3;
/// Time enough for a screen's pop-ups and guides to come up.
constexpr double kLookSeconds = 3;
constexpr double kMonkeySeconds = 20;

/// The families of keys, each taken for the numbers that a player some way into the game has written.
constexpr const keys::KeyFamily* kFamilies[] = {
    &keys::kItem,
    &keys::kStarNum,
    &keys::kScore,
    &keys::kGuide,
    &keys::kStagePassAward,
    &keys::kUnlock,
    &keys::kFirstSelectStage,
    &keys::kHardLevelGuide,
    &keys::kHardLevelFailure,
    &keys::kLoginRecordTime,
    &keys::kLoginRecordHealth,
    &keys::kLoginRecordLevel,
    &keys::kLoginRecordHealthRecoveTime,
    &keys::kLoginRecordMoney,
    &keys::kLoginRecordServerTime,
    &keys::kBestGiftsGet,
    &keys::kSpEveryDayUse,
    &keys::kSpEveryDayVideoUse,
    &keys::kSpNodeAward,
    &keys::kLightAward,
    &keys::kSkyArenaAwardInfo,
    &keys::kLevelCash,
    &keys::kRedAutoShow,
    &keys::kClick,
    &keys::kEventUseInfo,
    &keys::kBowlID,
    &keys::kPlantID,
    &keys::kFodID,
    &keys::kPlantStage,
    &keys::kStageStartTime,
    &keys::kStoleCoins,
    &keys::kSeed,
};
constexpr int kFamilyNumbers = kLevelsWon + 2;
constexpr int kFamilySecondNumbers = 4;

bool IsNumber(const std::string& text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

/// Every key of the save that holds a number, and every numeric key of the tables of saved keys.
std::set<std::string> NumericKeys()
{
    std::set<std::string> names;
    for (const auto& [key, value] : engine::GetStore().All()) {
        if (IsNumber(value))
            names.emplace(key);
    }
    for (const auto& field : kSavedIntegers)
        names.emplace(field.key.name);
    for (const auto& field : kSavedGardenCounters)
        names.emplace(field.key.name);
    for (const auto& field : kSavedFloats)
        names.emplace(field.key.name);
    for (const keys::KeyFamily* family : kFamilies) {
        for (int number = 0; number < kFamilyNumbers; ++number) {
            for (int second = 0; second < kFamilySecondNumbers; ++second)
                names.emplace((*family)(number, second).name);
        }
    }
    for (const keys::IntKey& key : {keys::kCoin, keys::kDiamond, keys::kChecksum})
        names.emplace(key.name);
    return names;
}

/// A player who has won some levels, as the game saves it, and who then quit.
void MakeSave(dev::HeadlessGame& game)
{
    engine::GetStore().SetInt("ShowPrivacy", 1);
    ASSERT_TRUE(game.Launch());
    game.Wait(kPastTheSplash);
    dev::SetPlayedStages(kLevelsWon);
    dev::SetReachStage(kLevelsWon + 1);
    game.Wait(1);
    game.Stop();
}

/// Which numbers of the save are garbled.
enum class Garbled {
    Every,
    /// All but the times, which keep what the game wrote: what is timed from them, such as the day's spins or the
    /// lives' recovery, then runs on the garbled counts.
    AllButTimes,
    /// Each number at one of the ends, picked by a seeded chance, so that garbled values meet their opposites.
    Mixed,
};

bool IsTime(const std::string& key)
{
    return key.find("Time") != std::string::npos;
}

/// The numbers of the save garbled, with the checksum taken of the guarded values as they then stand, so that the game
/// plays on them rather than stopping at the data-error board.
void Garble(Garbled garbled, int value)
{
    constexpr std::array kEnds{Limits::min(), Limits::max(), -1, 0};
    std::minstd_rand chance(static_cast<std::uint32_t>(value));
    for (const std::string& key : NumericKeys()) {
        if (garbled == Garbled::Mixed)
            engine::GetStore().SetInt(key, kEnds.at(chance() % kEnds.size()));
        else if (garbled == Garbled::Every || !IsTime(key))
            engine::GetStore().SetInt(key, value);
    }
    std::vector<int> guarded{engine::GetStore().GetInt(keys::kCurrentStage.name, 0),
                             engine::GetStore().GetInt(keys::kCoin.name, 0)};
    for (int id = 1; id <= Wallet::kGuardedItems; ++id)
        guarded.push_back(engine::GetStore().GetInt(keys::kItem(id).name, 0));
    for (std::size_t at = 0; at < guarded.size(); ++at)
        engine::GetStore().SetInt(keys::kBackups[at].name, guarded[at]);
    engine::GetStore().SetInt(keys::kChecksum.name, CGamePublic::aacc(guarded));
}

/// What the garbled values make the game log is not the question here.
bool Launch(dev::HeadlessGame& game)
{
    game.SetCollectsErrors(false);
    const bool launched = game.Launch();
    game.Wait(kPastTheSplash);
    return launched;
}

/// Shows the title and the map by touches, then the main screens as their openers would, and lets a player without a
/// plan about.
void PlayAbout(dev::HeadlessGame& game)
{
    constexpr const char* kStart = "MainMenuLayer/Main_StartGame_0.png";
    if (dev::IsVisible(kStart)) {
        game.Tap(dev::TouchPoint(*dev::FindVisible(kStart).front()));
        game.Wait(kLookSeconds);
    }
    const auto look = [&game](const auto& open) {
        if (!game.IsRunning())
            return;
        open();
        game.Wait(kLookSeconds);
    };
    look([] { routes::GoToMap(); });
    look([] { routes::OpenLives(engine::RunningScene(), 1000, engine::kNoTag); });
    look([] { routes::OpenLevelStart(engine::RunningScene(), 1000, engine::kNoTag); });
    look([] { routes::GoToLevel(); });
    look([] { routes::GoToTitle(); });
    look([] { routes::GoToMap(); });
    dev::Monkey(game, 1).Play(kMonkeySeconds);
    EXPECT_FALSE(game.ExitStatus().value_or(0)) << "the game ended with a failure";
}

struct Garbling {
    std::string name;
    Garbled garbled;
    int value; ///< or the seed of the chance

    friend void PrintTo(const Garbling& garbling, std::ostream* out) { *out << garbling.name; }
};

/// Each end of an int in every number and in every count, and a few seeded mixtures.
std::vector<Garbling> Garblings()
{
    constexpr int kMixtures = 10;
    const std::pair<const char*, int> ends[] = {
        {"Least", Limits::min()}, {"Greatest", Limits::max()}, {"MinusOne", -1}, {"Zero", 0}};
    std::vector<Garbling> garblings;
    for (const auto& [name, value] : ends) {
        garblings.push_back({fmt::format("Every{}", name), Garbled::Every, value});
        garblings.push_back({fmt::format("Counts{}", name), Garbled::AllButTimes, value});
    }
    for (int seed = 1; seed <= kMixtures; ++seed)
        garblings.push_back({fmt::format("Mixed{}", seed), Garbled::Mixed, seed});
    return garblings;
}

class SavedExtremes : public testing::TestWithParam<Garbling> {};

TEST_P(SavedExtremes, StillPlay)
{
    dev::HeadlessGame game;
    ASSERT_NO_FATAL_FAILURE(MakeSave(game));
    Garble(GetParam().garbled, GetParam().value);
    ASSERT_TRUE(Launch(game));
    PlayAbout(game);
}

INSTANTIATE_TEST_SUITE_P(, SavedExtremes, testing::ValuesIn(Garblings()),
                         [](const testing::TestParamInfo<Garbling>& garbling) { return garbling.param.name; });

// The device's clock and the time service's both past the last second that an int holds: the game's time stands at
// its end, and everything timed from it stays in range.
TEST(SavedClocks, PastTheEndOfAnIntStillPlay)
{
    dev::HeadlessGame game;
    ASSERT_NO_FATAL_FAILURE(MakeSave(game));
    const auto now = std::chrono::seconds(static_cast<std::int64_t>(game.GetClock().WallSeconds()));
    game.GetClock().ShiftWall(std::chrono::seconds(std::int64_t{Limits::max()} + kSecondsPerDay) - now);
    ASSERT_TRUE(Launch(game));
    EXPECT_EQ(GameTime(), Limits::max());
    PlayAbout(game);
}

} // namespace
