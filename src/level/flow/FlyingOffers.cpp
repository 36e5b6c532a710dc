/*
 * Places the cash button at the foot of the level and sends tappable envelopes and gifts across
 * the board. `OfferIfDue` decides when one starts, `Launch` creates and counts it, and its flight
 * is a chain of legs, where each leg's end calls a handler that either starts another leg or
 * removes the offer. A tap removes the offer and opens its panel; the envelope's answer comes back
 * through `NotifyGameRedOK`. An opened gift or a claimed envelope sets `m_bRedGot`, after which
 * `OfferIfDue` starts nothing more.
 */
#include "level/flow/FlyingOffers.h"

#include "base/Random.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/flow/Attempt.h"
#include "level/flow/LevelPanels.h"
#include "level/flow/StartBoosters.h"
#include "shop/award/AwardLayer.h"
#include "ui/Ui.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

/// From the centre of the bottom row to that of the cash button.
constexpr float kBoardClearance = 72;
constexpr const char* kMoneyFont = "GameLayer/Level_GetMoney_MoneyFont.fnt";
constexpr int kFirstStage = 4;
constexpr int kOffersALevel = 2;
constexpr int kPauseSeconds = 21;
constexpr int kShortestFlightSeconds = 15;
constexpr float kFlightSpeed = 30;

enum OfferMovement : int { Envelope = 0, Gift = 1 };

/// The further the player has come, the likelier an advertisement after a gift.
bool AdFollowsGift()
{
    const int reach = GameStatus().GetReachStage();
    if (reach <= 15)
        return Random().Below(2) == 0;
    // Stages 16 to 35 give two chances in three; above 35 the first test decides and no number is
    // drawn.
    return reach > 35 || Random().Below(3) != 0;
}

} // namespace

// The pause counts from construction, so the first offer also waits the full 21 seconds.
FlyingOffers::FlyingOffers(LevelContext& level) : LevelOwner(level), m_nLastFlyingTime(GameTime()) {}

void FlyingOffers::ShowRedEnvelopBtn()
{
    const auto menuOpenRedCallback = [this] { OpenCashListPanel(Layer()); };
    // On a short screen a board of ten rows reaches down to the place above the banner.
    const float underBoard = PositionOf(Cell(Board().CellCount() - 1)).y - kBoardClearance;
    const float lowest = ui::SafeBorder().x + 58;
    const float aboveBanner = GameStatus().CheckCanShowAds() ? lowest + 70 : lowest;
    // With a bottom border of 0 and ads allowed the range is 58 to 128: a place under the board of
    // 90 stays, 40 rises to 58 and 300 drops to 128. Without ads both bounds are equal, so the
    // button sits at the lowest place.
    const Vec2 at{WindowSize().width - 75, std::clamp(underBoard, lowest, aboveBanner)};
    Button& panel = ui::AddButton(Layer(), {.pictures = "GameLayer/Level_GetMoney_Panel.png", .at = at, .z = 99},
                                  menuOpenRedCallback);
    ui::AddButton(panel, {.pictures = "GameLayer/Level_GetMoney_Btn", .at = {-13, panel.Height() / 2 - 16}},
                  menuOpenRedCallback);
    m_pRedMoneyLabel = ui::AddLabel(panel, {.font = kMoneyFont, .at = panel.Center() - Vec2(20, 13)}, "");
    ShowBalance();
}

void FlyingOffers::ShowBalance()
{
    // Needs the label, so `ShowRedEnvelopBtn` has to come first.
    m_pRedMoneyLabel->SetText(fmt::format("{:.2f}s", GameStatus().GetCashValue()));
}

void FlyingOffers::OfferIfDue()
{
    // A gift's special could take the place of an element that the tutorial's swap needs.
    if (State().m_bInGuide)
        return;
    // One offer at a time, and two in a level at most.
    const bool due = !m_bRedGot && GameStatus().GetReachStage() >= kFirstStage && Get<Attempt>().IsAtFrontier() &&
                     ui::IsVideoReady() && SecondsSince(m_nLastFlyingTime) >= kPauseSeconds &&
                     m_nFlyingOfferCount < kOffersALevel && !Layer().ChildByTag(kTagFlyingOffer);
    if (!due)
        return;
    if (Random().Below(2) == 1)
        ShowFlyingGift();
    else
        ShowFlyingRed();
}

void FlyingOffers::ShowFlyingRed()
{
    // The handler passes itself on to `EndLeg`, so every later leg of this flight ends in it too.
    Launch(
        Envelope, [this] { menuClickFlyingRedCallback(); }, &FlyingOffers::RedMoveOverCallBack);
}

void FlyingOffers::ShowFlyingGift()
{
    Launch(
        Gift, [this] { menuClickFlyingGiftCallback(); }, &FlyingOffers::GiftMoveOverCallBack);
}

void FlyingOffers::Launch(int movement, Callback<> onTap, LegEnd legEnd)
{
    // Counted at launch, so an offer that nobody taps still uses up one of the two.
    ++m_nFlyingOfferCount;
    m_nFlyingShowTime = GameTime();
    const bool fromRight = Random().Below(2) == 1;
    const Vec2 start{fromRight ? 580 : 60, Random().Below(700) + 150};
    const auto take = [this, onTap = std::move(onTap)] {
        // Once the game is over a tap does nothing, and the offer flies on.
        if (State().m_bGameOver)
            return;
        Layer().RemoveChildByTag(kTagFlyingOffer);
        onTap();
    };
    Button& offer = ui::AddButton(
        Layer(),
        {.pictures = "SkyExpress/SkyExpress_Icon_ClickArea.png", .at = start, .z = 99, .menuTag = kTagFlyingOffer},
        take);
    ui::AddArmature(offer, "GameLayer/actions/FlyRedAni.ExportJson", movement, offer.Center(), kZEffect);
    // The first leg crosses to beyond the opposite side and changes height: a start at 400 heads
    // for 500 to 849, one at 600 for 150 to 499.
    FlyLeg(offer, {fromRight ? -60 : 700, Random().Below(350) + (start.y < 500 ? 500 : 150)}, legEnd);
}

void FlyingOffers::FlyLeg(Node& offer, Vec2 to, LegEnd legEnd)
{
    // The time follows from the distance, so every leg has the same speed: 300 units take 10
    // seconds.
    offer.Run(Sequence(MoveTo(offer.Position().DistanceTo(to) / kFlightSpeed, to),
                       Call([this, legEnd](Node& node) { (this->*legEnd)(node); })));
}

void FlyingOffers::EndLeg(Node& offer, LegEnd legEnd)
{
    // Counts from the launch and is looked at only when a leg ends, so no leg is cut short.
    if (SecondsSince(m_nFlyingShowTime) < kShortestFlightSeconds) {
        const int x = Random().Below(520) + 60;
        FlyLeg(offer, {x, Random().Below(700) + 150}, legEnd);
        return;
    }
    Layer().RemoveChildByTag(kTagFlyingOffer);
    // Set 5 seconds back, so only 16 of the 21 seconds of pause remain.
    m_nLastFlyingTime = SaturatingAdd(GameTime(), -5);
}

void FlyingOffers::menuClickFlyingRedCallback()
{
    OpenRedEnvelopePanel(Layer(), GameStatus().checkAndCaculateRedValue(RedValueFresh));
}

void FlyingOffers::menuClickFlyingGiftCallback()
{
    m_bRedGot = true;
    if (AdFollowsGift())
        Layer().After(1, "menuDelayAdsScheduleSelector",
                      [] { CJniCALLMgr::instance()->SendAdsEvent(AdsEventDelayedAd); });
    // One gift in five is a colour ball. The kind is kept in a member because the award's callback
    // reads it after this method has returned.
    m_nFlyingGiftKind = Random().Below(5) == 0 ? int{SpecialKind::ColorBall}
                                               : Random().Between(SpecialKind::SquareBomb, SpecialKind::Butterfly);
    const auto CheckGiftsItemCallBack = [this] { Get<StartBoosters>().PlaceSpecials({m_nFlyingGiftKind}); };
    AwardLayer::Open(Layer(), AwardKindFlyingGift, {{RewardBuffCard, m_nFlyingGiftKind, 1}}, CheckGiftsItemCallBack);
}

void FlyingOffers::NotifyGameRedOK(bool claimed, float amount)
{
    Layer().RemoveChildByTag(kTagFlyingOffer);
    if (!claimed) {
        // Set 10 seconds ahead, so a refused envelope makes the pause 31 seconds long.
        m_nLastFlyingTime = SaturatingAdd(GameTime(), 10);
        return;
    }
    m_bRedGot = true;
    // Without the label the icons have nowhere to fly to, but the claim still counts.
    if (m_pRedMoneyLabel)
        ShowMoneyFlyUp(amount);
}

void FlyingOffers::ShowMoneyFlyUp(float amount)
{
    const Vec2 balance = m_pRedMoneyLabel->WorldPosition();
    for (int index = 0; index < 10; ++index) {
        // The icons start 0.075 seconds apart: the last sets off at 0.675 and arrives at 1.675,
        // just as the amount appears.
        ui::AddSprite(Layer(), "NewRedEnvelope/Red_SmallIcon.png", ui::ScreenCenter(), 1001)
            .Scaled(0.8f)
            .Faded(0)
            .Run(Sequence(Delay(0.075f * index), Sound("sound/RedEnvelopFly.mp3"),
                          Parallel(FadeIn(0.2f), MoveTo(1, balance + Vec2(70, 0))), RemoveSelf()));
    }
    // The button shows the old balance until the amount has finished rising, about 2.6 seconds
    // after the claim.
    ui::AddLabel(Layer(), {.font = kMoneyFont, .at = balance, .z = 1001}, fmt::format("+{:.2f}s", amount))
        .Faded(0)
        .Run(Sequence(Delay(1.6f), Sound("sound/GetRedEnvelopeMoney.mp3"), FadeIn(0.01f), MoveBy(1, {0, 50}),
                      Call([this] { ShowBalance(); }), RemoveSelf()));
}
