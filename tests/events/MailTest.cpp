/*
 * Checks how mailed gifts are labelled, picked in bulk and accepted singly, with Gift building the
 * mails. The first two tests pass plain values to the mail rules. The last one writes lives and
 * period fields into the game status before each Accept call, then reads the same object for the
 * outcome.
 */
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "events/mail/MailRules.h"
#include "support/ScreenTest.h"

namespace {

MailDataDes Gift(std::vector<ThreeElementDes> items, int id = 0)
{
    MailDataDes gift(id, 0, "", "");
    gift.Items = std::move(items);
    return gift;
}

TEST(MailRules, UnlimitedLivesShowTheirLength)
{
    // Below an hour the length is worded in minutes, from there on in hours: 1800 / 60 gives 30min
    // and 10800 / 3600 gives 3H.
    const struct {
        int seconds;
        const char* text;
        const char* pressed;
    } cases[]{{900, "15min unlimited Lives", "2_1"},
              {1800, "30min unlimited Lives", "6_4"},
              {3600, "1H unlimited Lives", "7_1"},
              {10800, "3H unlimited Lives", "3_1"},
              {43200, "12H unlimited Lives", "2_1"}};
    for (const auto& [seconds, text, pressed] : cases) {
        const mail::GiftLook look = mail::LookOf(Gift({{3, 100, seconds}}));
        EXPECT_EQ(look.text, text);
        EXPECT_EQ(look.pressed, std::string("Mail/Mailbox_Btn_Use_") + pressed + ".png");
    }
    EXPECT_EQ(mail::LookOf(Gift({})).button, "");
}

TEST(MailRules, AcceptAllPicksTheNewestLives)
{
    MailList gifts;
    for (int id = 0; id < 8; ++id) {
        gifts.push_back(Gift({{3, 1, 1}}, id));
    }
    const auto expectPicks = [&](int room, const std::vector<mail::Pick>& expected) {
        const std::vector<mail::Pick> picks = mail::PickLives(gifts, room, 442 - 97 * 8);
        // A failed ASSERT_EQ leaves only this lambda, which still keeps the loop from indexing
        // past the shorter list.
        ASSERT_EQ(picks.size(), expected.size());
        for (std::size_t i = 0; i < picks.size(); ++i) {
            EXPECT_EQ(picks[i].id, expected[i].id);
            EXPECT_NEAR(picks[i].delay, expected[i].delay, 1e-4);
        }
    };
    expectPicks(3, {{7, 0}, {6, 0.2f}, {5, 0.4f}});
    expectPicks(5, {{7, 0.1f}, {6, 0.3f}, {5, 0.5f}, {4, 0.7f}, {3, 0.8f}});
    // The lambda holds gifts by reference, so it sees these edits. Gift 7 now carries a period and
    // gift 6 nothing, so the newest single life is gift 5.
    gifts[7].Items = {{3, 100, 1800}};
    gifts[6].Items.clear();
    expectPicks(1, {{5, 0}});
}

using MailAcceptanceTest = ScreenTest;

TEST_F(MailAcceptanceTest, AGiftWaitsWhileThereIsNoRoomForIt)
{
    const MailDataDes life = Gift({{3, 1, 1}});
    const MailDataDes period = Gift({{3, 100, 1800}});
    constexpr int kNoPeriod = -1;
    // A life is accepted 1799 seconds after the recovery time, but refused at 1800 or when that
    // time lies ahead. A 600-second period still counts as running at age 600. At 601 a new period
    // is accepted and lives rise to 5, while a single life is refused as long as the old flag is
    // set.
    const struct {
        const char* name;
        MailDataDes gift;
        int lives;
        int recovering;
        int periodAge;
        bool accepted;
        int livesAfter;
    } cases[]{{"room for one", life, 4, 1799, kNoPeriod, true, 5},
              {"just recovered", life, 4, 1800, kNoPeriod, false, 4},
              {"recovery in the future", life, 1, -5, kNoPeriod, false, 1},
              {"life after an uncleared period", life, 2, 0, 601, false, 2},
              {"period while one runs", period, 2, 0, 600, false, 2},
              {"period after one", period, 2, 0, 601, true, 5},
              {"no rewards", Gift({}), 2, 0, kNoPeriod, false, 2}};
    CGameStatusMgr& status = GameStatus();
    for (const auto& row : cases) {
        // Each row sets all five fields afresh, because an accepted gift changes the status that
        // the next row would inherit.
        status.m_nHealth = row.lives;
        status.m_nHealthRecoverTime = GameTime() - row.recovering;
        status.m_nUseUnlimitedHealth = row.periodAge == kNoPeriod ? 0 : 1;
        status.m_nUnlimitedHealthStartTime = GameTime() - row.periodAge;
        status.m_nUnlimitedHealthLastTime = 600;
        EXPECT_EQ(mail::Accept(row.gift), row.accepted) << row.name;
        EXPECT_EQ(status.m_nHealth, row.livesAfter) << row.name;
    }

    const int coins = status.GetMoney();
    EXPECT_TRUE(mail::Accept(Gift({{1, 0, 40}})));
    EXPECT_EQ(status.GetMoney(), coins + 40);
}

} // namespace
