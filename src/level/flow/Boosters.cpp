/*
 * Takes a booster from the tap on its button to its use. Arm records the id in the level state,
 * lifts the button's menu and shades the screen; HandleUseItem or HandleNoUseItem ends that state
 * through Disarm. Only HandleUseItem spends the item, then passes the work to BoosterEffects. A
 * tap on a special is handled here too and is paid for with a move instead of an item.
 */
#include "level/flow/Boosters.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "level/board/Conveyors.h"
#include "level/erase/SpecialQueue.h"
#include "level/flow/Attempt.h"
#include "level/flow/BoosterEffects.h"
#include "level/flow/IdleHint.h"
#include "level/flow/TopBar.h"
#include "level/flow/Tutorial.h"
#include "panels/purchase/BuyItemLayer.h"
#include "rules/GameRulesInferface.h"
#include "ui/Guide.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTagArmingMask = 139999;
constexpr int kTagArmingGlow = 140000;
/// Of the booster's button in the top bar.
constexpr Vec2 kButtonPoint{632, 110};

} // namespace

void Boosters::menuUseItemCallback(Node& button)
{
    // While one booster is armed, a tap on a button never arms another. Outside a tutorial it
    // clears the aim flag; m_nUseItemType itself is reset by Disarm.
    if (State().m_nUseItemType != kNoBooster) {
        if (!State().m_bInGuide) {
            ui::PlaySound("sound/CancelItem.mp3");
            Rules().SetDataFlag(DataFlag::AimBooster, 0);
        }
        return;
    }

    // A booster armed ahead of a tutorial could neither be put back nor armed again when the tutorial asks for it.
    // One used on a board judged stuck could open it again.
    if (!State().m_bStartOver || State().m_bBoardSealed || Get<Tutorial>().ForbidsBoosters())
        return;

    ui::PlaySound("sound/SelectItem.mp3");
    const int id = button.Tag();
    const CGameStatusMgr& status = GameStatus();
    if (status.GetReachStage() < status.GetItemOpenLevelInfo(id))
        return;
    // With none in stock, the tap opens the purchase panel for this booster and arms nothing.
    if (status.GetItemNum(id) < 1)
        ui::OpenOver<BuyItemLayer>(Layer(), ui::kTagBoosterPurchasePanel).InitWithItem(id);
    else
        Arm(id);
}

void Boosters::OpenSoonMenuCallBack()
{
    ui::PlaySound("sound/New/ChooseLevelNoPass.mp3");
    ShowNeedUnlock();
}

void Boosters::ShowNeedUnlock()
{
    ui::ShowTip(Layer(), "ChooseItemLayer/Game_Open_BoosterLockTip.png", {.maskZ = 19999, .z = 20000});
}

void Boosters::Arm(int id)
{
    LevelState& state = State();
    state.m_nUseItemType = id;
    // A booster without a button leaves m_pUseItemMenu empty, and the loop below then disables
    // each menu in the bar.
    if (const Node* button = Get<TopBar>().BoosterButton(id)) {
        m_pUseItemMenu = *button->Parent();
        m_pUseItemMenu->SetZOrder(ui::kGuideLiftedZ);
    }
    // The tutorial darkens the screen itself.
    const bool beingTaught = state.m_bInGuide && Get<Attempt>().StageId() == kHammerTutorialStage &&
                             GameStatus().GetReachStage() == kHammerTutorialStage;
    if (!beingTaught)
        ShowItemMask();

    Rules().SetDataFlag(DataFlag::AimBooster, id);
    for (const Handle<Menu>& menu : Get<TopBar>().ItemMenus()) {
        // Only the armed booster's menu stays enabled, so that it can still be tapped to cancel.
        if (menu)
            menu->SetEnabled(menu.Get() == m_pUseItemMenu.Get());
    }
    state.m_bGuideStepDone = true;
    Get<Tutorial>().OverGuideStep(false);
}

void Boosters::ShowItemMask()
{
    if (!State().m_pTopUi)
        return;
    Node& bar = *State().m_pTopUi;
    ClipNode& hole = ui::AddClip(bar, "GameLayer/MagicWandMask.png", kButtonPoint, 0.1f);
    // Inverted, the clip shows the shade everywhere except inside the mask picture, which leaves
    // the button bright. The glow goes one layer higher, and the two tags let Disarm find both
    // again.
    hole.SetInverted(true).Z(101).Tagged(kTagArmingMask);
    // Centred on a corner of the screen, it has to be three screens large.
    Sprite& shade = hole.Add<Sprite>("game_words_mengban.png");
    shade.SetScale(3 * ui::kDesignSize.width / shade.Width());
    ui::AddArmature(bar, kMagicWandAnimation, 1, kButtonPoint, 102, kTagArmingGlow);
}

void Boosters::Disarm()
{
    // Undoes what Arm set up. The menu and the top bar are both checked, as either may be absent.
    State().m_nUseItemType = kNoBooster;
    if (m_pUseItemMenu)
        m_pUseItemMenu->SetZOrder(TopBar::kZBoosterMenu);
    m_pUseItemMenu.Reset();
    if (State().m_pTopUi)
        ui::RemoveTagged(*State().m_pTopUi, {kTagArmingMask, kTagArmingGlow});
    for (const Handle<Menu>& menu : Get<TopBar>().ItemMenus()) {
        if (menu)
            menu->SetEnabled(true);
    }
}

void Boosters::HandleNoUseItem(int firstCell)
{
    // Gives the first element of an abandoned swap its full opacity back. For kNoCell this relies
    // on Cell() returning a record without a sprite.
    if (Cell(firstCell).HasSprite())
        Cell(firstCell).m_pElementSprite->SetOpacity(255);
    Disarm();
}

void Boosters::HandleUseItem(int a, int b)
{
    // Read before Disarm, which resets the type to kNoBooster.
    const int id = State().m_nUseItemType;
    State().m_nContinusEraseNum = 0;
    Disarm();
    // Whatever the booster moves, or its blow jolts, may be an element that the hint is swinging.
    Get<IdleHint>().Stop();
    // On a covered cell the booster is put away without being spent, so this check has to stay
    // ahead of UseItem.
    if (id == BoosterRandomSpecial && !Cell({a, b}).IsUncovered())
        return;

    GameStatus().UseItem(id);
    BoosterEffects& effects = Get<BoosterEffects>();
    switch (id) {
    case BoosterMagicWand: return UseHammer(a, b);
    case BoosterRandomSpecial: return effects.HandleMagicItem(a, b);
    // The reshuffle and the bomb sweep act on the whole board and ignore both arguments.
    case BoosterReshuffle: return effects.HanldeBackItem();
    case BoosterFreeSwap: return effects.HandleForceExchangeItem(a, b);
    case BoosterBombClear: return effects.SweepForTimeBombs();
    case BoosterFuse: return effects.LightFuse(a, b);
    default: return;
    }
}

void Boosters::UseHammer(int row, int col)
{
    ++m_nHammerUseNum;
    Get<BoosterEffects>().HandleChuiItem(row, col);
    const int stage = GameStatus().GetCurrentStage();
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventItemUsed, BoosterMagicWand - 1, stage);
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventItemUsedInLevel, BoosterMagicWand, stage);
}

bool Boosters::CheckAndBombSpecialElement(int cell)
{
    BlankDes& special = Cell(cell);
    if (!special.IsSpecial())
        return false;

    LevelState& state = State();
    state.m_bGuideStepDone = true;
    Get<IdleHint>().Stop();
    if (state.m_bInGuide) {
        if (Get<Attempt>().StageId() == kEnergyTutorialStage && Layer().ChildByTag(ui::kTagGuideBackdrop))
            Get<Tutorial>().OverGuideStep(false);
        Get<Tutorial>().OverGuideNotice();
    }
    // Setting off a special costs one move, but no time on a time level. With one move left the
    // count falls to 0 and m_bStepOver is set before the blast begins.
    if (!Get<Attempt>().IsTimeLevel()) {
        --state.m_nLeftStep;
        Get<TopBar>().UpdateStepShow();
        if (state.m_nLeftStep < 1)
            state.m_bStepOver = true;
    }
    if (special.HasSprite())
        Get<SpecialQueue>().SetOff(special);
    Get<Conveyors>().MakeStepDue();
    // True means that the tap was used up, even if the special had no sprite to set off.
    return true;
}

bool Boosters::IsAlreadyHandleSpecialItem(int cell)
{
    // Asking also resets the count of successive erasures, so this is more than a query.
    State().m_nContinusEraseNum = 0;
    return std::ranges::count(State().m_vHandledSpecials, cell) > 0;
}
