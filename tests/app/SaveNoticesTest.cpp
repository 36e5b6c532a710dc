#include "app/SaveNotices.h"
#include "app/Game.h"
#include "engine/services/Services.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "support/SqliteFiles.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kCannotSave = "Progress cannot be saved*";

/// A disk that fills up and empties again at the test's word.
class FillingStore : public engine::KeyValueStore {
public:
    explicit FillingStore(bool& full) : m_bFull(full) {}

private:
    bool Persist(const Keys& /*changed*/, bool /*durable*/) override { return !m_bFull; }

    bool& m_bFull;
};

class SaveNotices : public testing::Test {
protected:
    void UseFillingDisk() { game.GetGame().GetServices().SetStore(std::make_unique<FillingStore>(full)); }

    bool full = false;
    dev::HeadlessGame game;
};

TEST_F(SaveNotices, WhileProgressCannotBeSavedThePlayerIsTold)
{
    ASSERT_TRUE(game.Launch());
    UseFillingDisk();
    full = true;
    engine::GetStore().SetInt("Coin", 2810);
    game.Wait(0.1);
    EXPECT_TRUE(dev::IsVisible(kCannotSave));

    // A scene change leaves the notice where it is.
    game.Wait(3);
    EXPECT_TRUE(dev::IsVisible(kCannotSave));

    full = false;
    game.Wait(0.1);
    EXPECT_FALSE(dev::IsVisible(kCannotSave));
    EXPECT_FALSE(engine::GetStore().IsFailing());
}

TEST_F(SaveNotices, AQuitThatCannotWriteSaysThatProgressIsLost)
{
    ASSERT_TRUE(game.Launch());
    UseFillingDisk();
    full = true;
    engine::GetStore().SetInt("Coin", 2810);
    game.GetGame().Exit();
    EXPECT_TRUE(game.GetGame().LostProgressAtQuit());
    EXPECT_THAT(game.Errors(), Contains(HasSubstr("Progress since the last save is lost")));

    // A quit that writes after all is no loss.
    full = false;
    game.GetGame().Exit();
    EXPECT_FALSE(game.GetGame().LostProgressAtQuit());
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
    game.Wait(10);
    EXPECT_FALSE(dev::IsVisible(DamagedSaveText(2)));
}

} // namespace
