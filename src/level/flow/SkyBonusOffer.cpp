/*
 * Decides whether to offer the sky bonus, picks the prize table for the kind of level and flies
 * the figure in from beyond the right edge. `SkyBonus` is called once the figure has come to rest.
 * The figure and the prizes stay here, and `SkyBonus` reads both through this class.
 */
#include "level/flow/SkyBonusOffer.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "level/LevelTags.h"
#include "level/flow/Attempt.h"
#include "level/flow/SkyBonus.h"
#include "ui/Animations.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr int kFirstStage = 25;
constexpr int kBoxesADay = 20;

using enum SkyBonusPrize::Kind;
constexpr SkyBonusPrize kCoins15{Coins, 15, "GameLayer/SkyBonus/SkyBonus_Crystal15.png"};
constexpr SkyBonusPrize kCoins20{Coins, 20, "GameLayer/SkyBonus/SkyBonus_Crystal20.png"};
constexpr SkyBonusPrize kCoins25{Coins, 25, "GameLayer/SkyBonus/SkyBonus_Crystal25.png"};
constexpr SkyBonusPrize kCoins30{Coins, 30, "GameLayer/SkyBonus/SkyBonus_Crystal30.png"};

// Nine entries, because `SkyBonus` draws an index from 0 to 8. The first and the last are alike,
// so two different indices can still win the same prize.
constexpr std::array<SkyBonusPrize, 9> kMovePrizes{{
    {Steps, 1, "GameLayer/SkyBonus/SkyBonus_Move1.png"},
    kCoins15,
    {Steps, 2, "GameLayer/SkyBonus/SkyBonus_Move2.png"},
    kCoins20,
    {Steps, 4, "GameLayer/SkyBonus/SkyBonus_Move4.png"},
    kCoins25,
    {Steps, 3, "GameLayer/SkyBonus/SkyBonus_Move3.png"},
    kCoins30,
    {Steps, 1, "GameLayer/SkyBonus/SkyBonus_Move1.png"},
}};

constexpr std::array<SkyBonusPrize, 9> kTimePrizes{{
    {Steps, 2, "GameLayer/SkyBonus/SkyBonus_Time2.png"},
    kCoins15,
    {Steps, 10, "GameLayer/SkyBonus/SkyBonus_Time10.png"},
    kCoins20,
    {Steps, 15, "GameLayer/SkyBonus/SkyBonus_Time15.png"},
    kCoins25,
    {Steps, 5, "GameLayer/SkyBonus/SkyBonus_Time5.png"},
    kCoins30,
    {Steps, 2, "GameLayer/SkyBonus/SkyBonus_Time2.png"},
}};

} // namespace

void SkyBonusOffer::OfferByChance()
{
    CGameStatusMgr& status = GameStatus();
    // A refusal leaves `m_bSkyBonusShown` unset, so a later call may try again. The random draw
    // turns down about one call in four.
    if (m_bSkyBonusShown || status.GetReachStage() < kFirstStage ||
        CJniCALLMgr::instance()->SendAdsEvent(AdsEventSkyBonusCheck, 0, 1) != 0 || Random().Below(4) == 0)
        return;
    status.VerifyTodayAwardBoxUseInfo();
    if (status.m_nTodayAwardBoxUseTimes >= kBoxesADay)
        return;

    m_bSkyBonusShown = true;
    m_vSkyBonusItems = Get<Attempt>().IsTimeLevel() ? kTimePrizes : kMovePrizes;
    // Starts 200 past the right edge and then moves 260 to the left, so it stops 60 inside.
    const Vec2 start{WindowSize().width + 200, ui::Origin().y + 520};
    m_pSkyBonusArmature = ui::AddArmature(Layer(), kSkyBonusAnimation, 0, start, kZEffect);
    m_pSkyBonusArmature->Run(
        Sequence(MoveBy(0.2f, {-260, 0}), Delay(0.5f), Call([this] { Get<SkyBonus>().BonusMoveOverCallBack(); })));
}

void SkyBonusOffer::Withdraw()
{
    // The prizes are kept, since `SkyBonus` withdraws the figure before it credits them.
    m_pSkyBonusArmature.Remove();
    Layer().RemoveChildByTag(kTagSkyBonusMenu);
}

Armature* SkyBonusOffer::Figure() const
{
    return m_pSkyBonusArmature.Get();
}
