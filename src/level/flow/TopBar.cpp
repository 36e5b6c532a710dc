/*
 * Builds the bar across the top of a level and keeps its counters current. `AddTopUi` places the
 * bar, publishes it as the state's `m_pTopUi`, and then has the helpers fill it with the level
 * number, target slots, step counter and wand button. The counter takes its number from the
 * state's `m_nLeftStep`, which `UpdateStepShow` prints but does not change, so a change shows only
 * after a call to it. Once `Remove` has run the bar is gone, so the later updates test their
 * label, button or bar first.
 */
#include "level/flow/TopBar.h"

#include "core/CGameStatusMgr.h"
#include "data/records/Items.h"
#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/GameBgLayer.h"
#include "level/board/obstacles/CoinBank.h"
#include "level/erase/EnergyBar.h"
#include "level/flow/Attempt.h"
#include "level/flow/Boosters.h"
#include "level/flow/LevelMath.h"
#include "level/flow/StarBar.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTagNotchFiller = 10103331;
constexpr int kTagStepLabel = 110000;
/// The middle of the targets' tray, from the middle of the bar's lower edge.
constexpr Vec2 kTray{-200, 100};

/// Where the slot of a level's target stands, like `kTray`. Those after the third share its place.
Vec2 SlotPlace(int slot, int count)
{
    constexpr std::array<Vec2, 2> kTwo{{{-235, 100}, {-165, 100}}};
    constexpr std::array<Vec2, 3> kThree{{{-254, 82}, {-205, 125}, {-155, 82}}};
    if (count == 1)
        return kTray;
    return count == 2 ? kTwo[slot] : kThree[std::min(slot, 2)];
}

Vec2 FromMiddle(const Node& bar, Vec2 offset)
{
    // Children of the bar count from its lower left corner. On a bar 720 wide, `kTray` would come
    // out as (160, 100).
    return Vec2(bar.Width() / 2, 0) + offset;
}

std::string WandCountText()
{
    const int count = GameStatus().GetItemNum(BoosterMagicWand);
    return count == 0 ? "+" : std::to_string(count);
}

} // namespace

float TopBarLine()
{
    return ui::ScreenTop() - ui::SafeBorder().x;
}

void TopBar::AddTopUi()
{
    const Vec2 top{ui::ScreenCenter().x, TopBarLine()};
    // The filler's lower edge lies 3 units below the bar's upper edge, and its order of 2 puts it
    // behind the bar's 5, so the overlap leaves no gap between the two.
    if (ui::SafeBorder().x > 0)
        ui::AddSprite(Layer(), "GameLayer/ui_GameLayer_TopUi_1.png", top - Vec2(0, 3), 2, kTagNotchFiller)
            .Anchored(anchors::kBottom);
    Sprite& bar = ui::AddSprite(Layer(), "GameLayer/ui_GameLayer_TopUi.png", top, 5).Anchored(anchors::kTop);
    State().m_pTopUi = bar;

    AddBackdrop();
    Get<EnergyBar>().AddEnergyBar(bar);
    ui::AddSprite(bar, "GameLayer/ui_GameLayer_Character.png", FromMiddle(bar, {0, 90}), 15);
    Get<StarBar>().AddTo(bar);
    AddLevelNumber(bar);
    AddTargetSlots(bar);
    AddStepCounter(bar);
    AddBoosterButton(bar);
}

void TopBar::AddBackdrop()
{
    // The energy waves lie behind the background, and show only through this hole in it.
    const Vec2 centre = ui::ScreenCenter();
    Ref<Node> hole = Make<Node>();
    // The height is relative to the clip node, which stands at the centre of the screen. With the
    // bar's line at 1280 and the centre at 640, the picture goes to 557 in the clip, which is 1197
    // on the screen.
    ui::AddSprite(*hole, "GameLayer/ui_GameLayer_TopUi_0.png", {0, TopBarLine() - 83 - centre.y});
    // Inverted, the clip draws the background everywhere except where the hole's picture has an
    // alpha above 0.5.
    ClipNode& clip = Layer().Add<ClipNode>(std::move(hole)).SetAlphaThreshold(0.5f).SetInverted().At(centre).Z(1);
    clip.Add<Sprite>(GameBgLayer::BackgroundPicture()).Scaled(1.5f).Z(2);
}

void TopBar::AddLevelNumber(Node& bar)
{
    CGameStatusMgr& status = GameStatus();
    int number = 0;
    if (status.m_nGameType == GameTypeMain) {
        // The number is worked out only for the main game, and is also stored in the status there.
        // In other game types it stays 0, and that is what the label shows.
        number = status.CacuelateSmallStageFromSubLevel(status.GetCurrentStage());
        status.SetCurSmallStage(number);
    }
    if (Stage().Dif == kPortalLevelDif)
        ui::AddSprite(bar, "GameLayer/ui_GameLayer_TopUi_Txt_Portal.png", {630, 161}, 10);
    else
        ui::AddLabel(bar, {.font = "GameLayer/Game_LvNoFont.fnt", .at = {626, 161}, .z = 10, .kerning = -1}, number);
}

void TopBar::AddTargetSlots(Node& bar)
{
    // Right to left, as the icons on the target board: each count then stays over the icon on its right.
    const int count = static_cast<int>(Stage().Target.Value.size());
    for (int slot = count - 1; slot >= 0; --slot)
        ui::AddSprite(bar, kPlaceholderPicture, FromMiddle(bar, SlotPlace(slot, count)), 1, kTagFirstSlot + slot);
}

void TopBar::AddStepCounter(Node& bar)
{
    const int steps = Stage().Step;
    // Holds moves or, in a time level, seconds; both kinds share this field and the one label.
    State().m_nLeftStep = steps;
    if (Get<Attempt>().IsTimeLevel()) {
        ui::AddSprite(bar, "GameLayer/ui_GameLayer_TopUi_Time.png", {525, 142}, 1);
        m_pStepLabel =
            bar.Add<BitmapLabel>("GameLayer/Game_TimesFont.fnt", ClockText(steps)).Anchored(anchors::kTop).At(520, 98);
    } else {
        ui::AddSprite(bar, "GameLayer/ui_GameLayer_TopUi_Move.png", {525, 142}, 1);
        m_pStepLabel = bar.Add<BitmapLabel>("GameLayer/Game_MovesFont.fnt", std::to_string(steps)).At(523, 98);
    }
    m_pStepLabel->SetKerning(-2).Z(4).Tagged(kTagStepLabel);
    // Read once, after the label has its place. `FlyToSteps` aims at this point, which does not
    // follow the bar if that moves later.
    m_StepLabelPoint = m_pStepLabel->WorldPosition();
}

void TopBar::AddBoosterButton(Node& bar)
{
    // The locked button gets no booster menu tag and is not put in `m_vItemMenus`, so
    // `BoosterButton` returns null for the wand and callers treat it as not on offer.
    if (GameStatus().GetReachStage() < GameStatus().GetItemOpenLevelInfo(BoosterMagicWand)) {
        ui::AddButton(bar, {.pictures = "GameLayer/Game_Open_LockBooster0.png", .at = {633, 105}, .z = kZBoosterMenu},
                      [this] { Get<Boosters>().OpenSoonMenuCallBack(); });
        return;
    }

    m_vItemMenus.emplace_back(
        ui::MenuOf(AddWandButton(bar, {633, 110}, kZBoosterMenu, kTagBoosterMenuBase + BoosterMagicWand)));
}

Button& TopBar::AddWandButton(Node& parent, Vec2 at, int z, int menuTag)
{
    // The item id is the button's own tag, while `menuTag` belongs to the menu around it. A second
    // wand elsewhere needs a different menu tag and parent, so that `BoosterButton` still finds
    // the one on the bar.
    Button& button = ui::AddButton(parent,
                                   {.pictures = "GameLayer/Game_BoostersIcon_MagicWand.png",
                                    .at = at,
                                    .z = z,
                                    .tag = BoosterMagicWand,
                                    .menuTag = menuTag},
                                   [this](Button& tapped) { Get<Boosters>().menuUseItemCallback(tapped); });
    ui::AddLabel(button,
                 {.font = "GameLayer/Game_BoosterNumFont.fnt",
                  .at = {button.Width() - 16, 19},
                  .z = 3,
                  .tag = ui::kTagCountLabel,
                  .kerning = -1},
                 WandCountText());
    return button.Scaled(0.82f);
}

Node* TopBar::BoosterButton(int id) const
{
    // Two steps down: the menu is found by the base plus the id, then the button in it by the id
    // alone.
    const Node* menu = State().m_pTopUi ? State().m_pTopUi->ChildByTag(kTagBoosterMenuBase + id) : nullptr;
    return menu ? menu->ChildByTag(id) : nullptr;
}

void TopBar::ItemUseCheckSheduler()
{
    const Node* button = BoosterButton(BoosterMagicWand);
    if (button && !State().m_bGameOver)
        button->ChildByTag<Label>(ui::kTagCountLabel)->SetText(WandCountText());
}

void TopBar::Remove()
{
    // The filler is a child of the layer, not of the bar, so removing the bar would leave it on
    // the screen.
    Layer().RemoveChildByTag(kTagNotchFiller);
    State().m_pTopUi.Remove();
}

void TopBar::UpdateStepShow()
{
    const int steps = State().m_nLeftStep;
    if (!m_pStepLabel)
        return;
    // Moves pulse at each update, but a clock does not. Seconds below zero leave the last text
    // standing.
    if (!Get<Attempt>().IsTimeLevel())
        m_pStepLabel->SetText(std::to_string(steps)).Run(ui::Pulse(1.2f, 0.1f, 0.5f));
    else if (steps >= 0)
        m_pStepLabel->SetText(ClockText(steps));
}

void TopBar::FlyToStepCallBack()
{
    PlaySound("sound/FlyToStep.mp3");
    UpdateStepShow();
    if (m_pStepLabel)
        m_pStepLabel->Run(ui::Pulse(1.2f, 0.3f, 0.3f));
}

void TopBar::AddPrizeLight(Vec2 at)
{
    // The turn is about 180 degrees a second, but the light is removed after half a second, so
    // only a quarter turn is seen.
    ui::AddSprite(Layer(), "GameLayer/ui_Gamelayer_light.png", at, 100000)
        .Run(RotateBy(20, 3599))
        .Run(Sequence(Delay(0.5f), RemoveSelf()));
}

Sprite& TopBar::FlyToSteps(Picture picture, Vec2 from, Callback<> then)
{
    AddPrizeLight(from);
    // The counter is refreshed before `then` runs. The extra moves must already be in
    // `m_nLeftStep` by then, as a change made inside `then` needs its own `UpdateStepShow`.
    const auto arrive = [this, then = std::move(then)] {
        FlyToStepCallBack();
        then();
    };
    // The picture waits out the half second of the glow, one layer above it, and then flies for
    // one second, so it arrives 1.5 seconds after the call.
    return ui::AddSprite(Layer(), std::move(picture), from, 100001)
        .Run(Sequence(Delay(0.5f), MoveTo(1, m_StepLabelPoint), Call(arrive), RemoveSelf()));
}

void TopBar::HandleTopUiChange()
{
    // Set before the test for the bar, so the coin count starts properly even when there is no bar
    // to show it.
    State().m_nCollectMoney = Get<CoinBank>().StartingCoins();
    if (!State().m_pTopUi)
        return;

    Sprite& bar = *State().m_pTopUi;
    // The walk stops at the first missing tag, so it relies on `AddTargetSlots` numbering the
    // slots without gaps. The slots are moved off the screen, not removed, and can still be found
    // by tag.
    for (int tag = kTagFirstSlot; Node* slot = bar.ChildByTag(tag); ++tag)
        slot->SetPosition({-20000, -20000});

    Sprite& bank = ui::AddSprite(bar, "GameLayer/Coin_CollectIcon.png", FromMiddle(bar, kTray), 1, kTagCoinBank);
    bank.Scaled(0.1f).Run(ScaleTo(0.3f, 1.1f));
    ui::AddLabel(bank,
                 {.font = "GameLayer/Coin_CollectIconFont.fnt",
                  .at = {bank.Width(), 0},
                  .anchor = anchors::kBottomRight,
                  .z = 1,
                  .tag = kTagCoinBankLabel,
                  .kerning = -1},
                 State().m_nCollectMoney);
}
