/*
 * Follows a gift code from the parsed gift to the player's account, in a launched headless game
 * with an empty scene. A gift either becomes a list of rewards or is carried out at once as a
 * direct grant, and a claim decides from the answers that arrive whether it is to be paid. The
 * last test goes through the real panel, from typing the code to the award shown in the scene.
 */
#include "base/Json.h"
#include "cash/code/CodeCheckLayer.h"
#include "cash/code/GiftClaim.h"
#include "cash/code/GiftCodeGrants.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "engine/text/TextField.h"
#include "harness/HeadlessGame.h"
#include "shop/award/AwardLayer.h"
#include "ui/Ui.h"

#include <gmock/gmock.h>

#include <array>
#include <sstream>

namespace {

using Triples = std::vector<std::array<int, 3>>;

class GiftCodes : public testing::Test {
protected:
    void SetUp() override
    {
        game.Launch();
        engine::ReplaceScene(engine::Make<engine::Scene>());
        game.Wait(0.1f);
    }

    // Flattens each reward to {type, id, count}. No value means that the gift was carried out as a
    // direct grant; an empty list means that it held nothing to hand out.
    static std::optional<Triples> Redeem(std::string_view gift)
    {
        const std::optional<ItemList> rewards = cash::RedeemGift(Json::Parse(gift));
        if (!rewards) {
            return std::nullopt;
        }
        Triples triples;
        for (const sItemOutInfo& reward : *rewards) {
            triples.push_back({reward.Type, reward.Id, reward.Count});
        }
        return triples;
    }

    dev::HeadlessGame game;
};

TEST_F(GiftCodes, ListsItsRewardsInAFixedOrder)
{
    // The length in the name of a timed health sets the count in seconds, 30 * 60 = 1800 and 6 *
    // 3600 = 21600, whatever number the gift gives. An amount sent as a string is passed over, and
    // a BigSale of -1 or an Lv of 0 is no direct grant.
    const std::pair<const char*, Triples> cases[] = {
        {R"({"Item_2":3,"Health_1":2,"Diamand":50,"Lv":0})", {{0, 0, 50}, {3, 1, 2}, {2, 2, 3}}},
        {R"({"Health_30min":0,"Health_6hour":3})", {{3, 100, 1800}, {3, 103, 21600}}},
        {R"({"Diamand":"50","BigSale":-1})", {}},
    };
    for (const auto& [gift, rewards] : cases) {
        EXPECT_EQ(Redeem(gift), rewards) << gift;
    }
}

TEST_F(GiftCodes, ADirectGrantStandsForTheWholeGift)
{
    const CGameStatusMgr& status = GameStatus();
    // Lv wins over BigSale and over the 50 Diamand, and 9999 ends at stage 600.
    EXPECT_FALSE(Redeem(R"({"Diamand":50,"Lv":9999,"BigSale":11})"));
    EXPECT_EQ(status.GetReachStage(), 600);
    EXPECT_NE(status.m_nLastBigSaleID, 11);

    EXPECT_FALSE(Redeem(R"({"Piggy_AddCrystal":0})"));
    EXPECT_EQ(status.m_nPigTime, 0);
    EXPECT_FALSE(Redeem(R"({"Piggy_AddCrystal":3000})"));
    EXPECT_EQ(status.m_nPigTime, GameTime());

    EXPECT_FALSE(Redeem(R"({"SpecialOffer":4})"));
    EXPECT_EQ(status.m_nLastSpecialOfferID, 4);
    EXPECT_EQ(status.m_nSpecialOfferTime, GameTime());
}

// An ec of 3 pays where an earlier claim made here is still unanswered, since that claim may be
// the one that used the code up. In "send send 1:3 0:0" the 3 pays, and the late success of claim
// 0 must not pay again.
TEST_F(GiftCodes, ArePaidOnceWhicheverAnswersAreLost)
{
    // "send" claims the code again; "N:EC" answers the Nth claim with that "ec" and the gift. The rest are lost.
    const std::pair<const char*, int> cases[] = {
        {"send 0:0", 1},
        {"send send 1:3", 1},
        {"send 0:0 send 1:3", 1},
        {"send 0:0 send send 2:3", 1},
        {"send send 1:3 0:0", 1},
        {"send send 0:0 1:3", 1},
        // Claimed on another device, or through another link of the same account.
        {"send 0:3", 0},
        {"send send 0:3 1:3", 0},
        {"send 0:1 send 1:3", 0},
    };
    // Claims are made per account, so a new account for each script keeps one script's claims out
    // of the next.
    int account = 100;
    for (const auto& [script, paid] : cases) {
        std::vector<cash::GiftClaim> claims;
        int payments = 0;
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            if (step == "send") {
                // The two spellings count as one code: "send send 1:3" pays although the lost
                // claim was written in the other case.
                claims.emplace_back(account, claims.size() % 2 == 0 ? "welcome" : "WELCOME");
            } else {
                // The conversion stops at the colon, so "1:3" names claim 1 and leaves 3 as its
                // ec.
                const std::size_t claim = std::stoul(step);
                payments += claims.at(claim).Settle(std::stoi(step.substr(step.find(':') + 1)), true) ? 1 : 0;
            }
        }
        EXPECT_EQ(payments, paid) << script;
        ++account;
    }
}

TEST_F(GiftCodes, IsHandedOutAfterItsPanelHasClosed)
{
    engine::Scene& scene = engine::RunningScene();
    CodeCheckLayer& panel = ui::Open<CodeCheckLayer>(scene, 1);
    panel.Board().ChildByTag<engine::TextField>(198)->InsertText("TREASURE");
    const engine::Touch onClaim{.location = panel.Board().ToWorld({400, 373})};
    for (engine::Node* child : panel.Board().Children()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child); menu && menu->TouchBegan(onClaim)) {
            menu->TouchEnded(onClaim);
        }
    }
    // The panel goes before the wait begins, and the coins are read after that, so the 1000 must
    // arrive without the panel.
    panel.CloseNow();
    const int coins = GameStatus().GetMoney();

    EXPECT_TRUE(game.WaitUntil([&scene] { return scene.ChildByTag(AwardLayer::kTagOverPanel) != nullptr; }, 2));
    EXPECT_EQ(GameStatus().GetMoney(), coins + 1000);
}

} // namespace
