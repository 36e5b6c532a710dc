/*
 * Carries the sky bonus from the landed figure to the credited prizes. The figure moves to a
 * corner and waits; a tap turns it into a panel with a grid of boxes, and closing the panel pays
 * out what was opened. Each box the player opens goes through `BoxOpened`, which draws its prize
 * at that moment and either invites a second try or reveals the rest. `m_vOpenedBoxAwards` holds
 * what will be credited, `m_vBonusPanelNodes` what must vanish on closing. `SkyBonusOffer` keeps
 * the figure and the prize table, so its offer must come first.
 */
#include "level/flow/SkyBonus.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "level/LevelTags.h"
#include "level/flow/Attempt.h"
#include "level/flow/LevelMath.h"
#include "level/flow/RoundReferee.h"
#include "level/flow/SkyBonusOffer.h"
#include "level/flow/TopBar.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

/// Of `kSkyBonusAnimation`.
enum Movement : int { Arrived = 1, Waiting, MovesPanel, TimePanel, BoxClosed, BoxOpens, Invitation };

constexpr const char* kTapArea = "GameLayer/SkyBonus/SkyBonus_Icon_ClickArea.png";
constexpr int kTagMask = 103344555;
constexpr int kTagInvitation = 103344554;
constexpr int kTagClaimHint = 103344553;
constexpr int kZPanelMenu = 999001;
constexpr int kZHint = 10000001;
constexpr int kBoxCount = 9;

// Analytics
constexpr int kOfferPlaceSkyBonus = 6;
constexpr int kSourceSkyBonus = 10;

} // namespace

void SkyBonus::BonusMoveOverCallBack()
{
    Get<SkyBonusOffer>().Figure()->Play(Arrived).OnComplete([this](Armature& figure) {
        const float aboveBanner = GameStatus().CheckCanShowAds() ? 218 : 148;
        const Vec2 corner{2 * ui::Origin().x + 580, ui::SafeBorder().x + aboveBanner};
        figure.Run(Sequence(MoveTo(0.6f, corner), Call([this, &figure] { BonusMoveBottomOverCallBack(figure); })));
    });
}

void SkyBonus::BonusMoveBottomOverCallBack(Armature& figure)
{
    figure.Play(Waiting);
    ui::AddButton(Layer(), {.pictures = kTapArea, .at = figure.Position(), .z = 10000, .menuTag = kTagSkyBonusMenu},
                  [this] { menuShowBonusCallback(); });
}

void SkyBonus::menuShowBonusCallback()
{
    // The level can end while the figure waits in its corner; a tap then only clears it away.
    if (State().m_bGameOver) {
        Get<SkyBonusOffer>().Withdraw();
        return;
    }
    Layer().Pause();
    Layer().RemoveChildByTag(kTagSkyBonusMenu);

    Sprite& mask = ui::AddMask(
        Layer(),
        {.picture = ui::kBlackMask, .tag = kTagMask, .z = 99900, .fadeIn = ui::kMaskFadeSeconds, .opacity = 180});
    // A tap on the mask does nothing until a leftover prize has been revealed, while the close
    // button works from the start.
    mask.OnTouch({.ended = [this] {
        if (m_bBoxAwardsShown)
            ShowGetBoxAwards();
    }});
    const auto menuBonusCloseCallback = [this] { ShowGetBoxAwards(); };
    Button& close = ui::AddButton(
        Layer(), {.pictures = "ChooseItemLayer/Game_Open_Close", .at = ui::Design(560, 864), .z = kZPanelMenu},
        menuBonusCloseCallback);
    m_vBonusPanelNodes.emplace_back(mask);
    m_vBonusPanelNodes.emplace_back(ui::MenuOf(close));

    Armature& figure = Get<SkyBonusOffer>().Figure()->At(ui::ScreenCenter());
    figure.Play(Get<Attempt>().IsTimeLevel() ? TimePanel : MovesPanel).OnComplete([this] {
        AddBoxes(ui::ScreenCenter({0, -36}));
    });
}

void SkyBonus::AddBoxes(Vec2 middle)
{
    constexpr int kPitch = 200;
    // Sized in one go before the loop: growing the vector later could move the boxes that the
    // callbacks refer to.
    m_vBoxes.resize(kBoxCount);
    int index = 0;
    for (Box& box : m_vBoxes) {
        // Three to a row around the middle: box 0 is offset by (-200, 200), box 4 by nothing and
        // box 5 by (200, 0).
        const Vec2 at = middle + Vec2((index % 3 - 1) * kPitch, (1 - index / 3) * kPitch);
        box.button = ui::AddButton(Layer(), {.pictures = kTapArea, .at = at, .z = kZPanelMenu},
                                   [this, &box] { menuOpenBonusCallback(box); });
        box.look = ui::AddArmature(*box.button, kSkyBonusAnimation, BoxClosed, box.button->Center(), kZEffect);
        m_vBonusPanelNodes.emplace_back(ui::MenuOf(*box.button));
        ++index;
    }
}

// A tap that comes while another box is still opening finds the flag set and is dropped, so
// `BoxOpened` deals with one box at a time.
void SkyBonus::menuOpenBonusCallback(Box& box)
{
    // Whether another may be opened is decided only once this one is open.
    if (!std::exchange(m_bBoxOpening, true))
        Open(box, [this, &box] { BoxOpened(box); });
}

void SkyBonus::Open(Box& box, Callback<> then)
{
    // Marked now and not when the animation ends, so that `ShowAllLeftBoxAwards` passes over a box
    // that has begun to open.
    box.isClosed = false;
    box.button->SetEnabled(false);
    box.look->Play(BoxOpens).OnComplete([then = std::move(then)] { then(); });
}

// Draws an index that differs from the last one won. A repeat is moved on by 1 to 8 places modulo
// 9, which can't lead back to itself: 7 drawn after 7, with 3 from the second draw, gives (7 + 3 +
// 1) % 9 = 2.
int SkyBonus::DrawPrize() const
{
    const int prize = Random().Below(kBoxCount);
    const bool repeats = !m_vOpenedBoxAwards.empty() && prize == m_vOpenedBoxAwards.back();
    return repeats ? (prize + Random().Below(kBoxCount - 1) + 1) % kBoxCount : prize;
}

void SkyBonus::BoxOpened(const Box& box)
{
    m_bBoxOpening = false;
    m_vOpenedBoxAwards.push_back(DrawPrize());
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendAdsEvent(AdsEventInterstitial);
    java.SendFireBaseEvent(FireBaseEventVideoOffer, kOfferPlaceSkyBonus);
    GameStatus().AddTodayAwardBoxUseTimes();

    Sprite& prize = AddPrize(box, m_vOpenedBoxAwards.back());
    ui::AddSprite(prize, "GameLayer/SkyBonus/SkyBonus_RewardGot.png", {prize.Width(), 10});

    const Vec2 hintAt{ui::ScreenCenter().x, 100};
    // Only the first box can lead to a second, and only if the check answers 0. The size is tested
    // first, so no check is sent after the second box.
    if (m_vOpenedBoxAwards.size() == 1 && java.SendAdsEvent(AdsEventSkyBonusCheck, 0, 1) == 0) {
        ui::AddArmature(Layer(), kSkyBonusAnimation, Invitation, hintAt, kZHint, kTagInvitation);
        return;
    }
    Layer().RemoveChildByTag(kTagInvitation);
    m_vBonusPanelNodes.emplace_back(
        ui::AddSprite(Layer(), "GameLayer/SkyBonus/SkyBonus_TapToClaim.png", hintAt, kZHint, kTagClaimHint));
    ShowAllLeftBoxAwards();
}

Sprite& SkyBonus::AddPrize(const Box& box, int prize)
{
    return ui::AddSprite(*box.button, Get<SkyBonusOffer>().Prizes()[prize].picture, box.look->Position(), kZEffect + 1);
}

// Deals the prizes that weren't won to the boxes still closed. The won indices differ, so both
// numbers agree, 8 after one box and 7 after two, and `next` can't run past the end.
void SkyBonus::ShowAllLeftBoxAwards()
{
    constexpr int kShuffleSwaps = 20;
    std::vector<int> left;
    for (int prize = 0; prize < kBoxCount; ++prize) {
        if (std::ranges::count(m_vOpenedBoxAwards, prize) == 0)
            left.push_back(prize);
    }
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int first = Random().Below(static_cast<int>(left.size()));
        const int second = Random().Below(static_cast<int>(left.size()));
        std::swap(left[first], left[second]);
    }

    auto next = left.begin();
    for (Box& box : m_vBoxes) {
        if (!box.isClosed)
            continue;
        // The prize is picked as the callback is made, because `next` will have moved on by the
        // time the box is open.
        Open(box, [this, &box, prize = *next++] {
            AddPrize(box, prize).Scaled(0.1f).Run(ScaleTo(0.3f, 1));
            m_bBoxAwardsShown = true;
        });
    }
}

void SkyBonus::ShowGetBoxAwards()
{
    // The invitation isn't among `m_vBonusPanelNodes`, so it has to go by its tag.
    Layer().RemoveChildByTag(kTagInvitation);
    for (Handle<Node>& node : std::exchange(m_vBonusPanelNodes, {}))
        node.Remove();
    Get<SkyBonusOffer>().Withdraw();
    if (m_vOpenedBoxAwards.empty()) {
        Layer().Resume();
        return;
    }

    constexpr float kPrizePitch = 200;
    // A single prize starts from the centre, two from 100 to the left and 100 to the right of it.
    Vec2 at = ui::ScreenCenter({m_vOpenedBoxAwards.size() == 1 ? 0 : -kPrizePitch / 2, 0});
    for (const int prize : m_vOpenedBoxAwards) {
        Credit(prize, at);
        at.x += kPrizePitch;
    }
    const auto AwardBoxOverCallBack = [this] { Layer().Resume(); };
    Layer().Run(Sequence(Delay(1.5f), Call(AwardBoxOverCallBack)));
}

void SkyBonus::Credit(int prize, Vec2 at)
{
    const SkyBonusPrize& won = Get<SkyBonusOffer>().Prizes()[prize];
    if (won.kind == SkyBonusPrize::Steps) {
        Get<RoundReferee>().AddStep(won.amount);
        Get<TopBar>().FlyToSteps(won.picture, at);
        return;
    }

    const int coins = CreditedCoins(won.amount);
    GameStatus().AddMoney(coins);
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventCoinsGained, kSourceSkyBonus, coins, GameStatus().GetMoney());
    Get<TopBar>().AddPrizeLight(at);
    ui::AddSprite(Layer(), won.picture, at, 100001).Run(Sequence(Delay(0.5f), ScaleTo(0.3f, 0.1f), RemoveSelf()));
}
