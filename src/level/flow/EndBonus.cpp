#include "level/flow/EndBonus.h"

#include "core/CGameStatusMgr.h"
#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/erase/SpecialEffects.h"
#include "level/erase/SpecialQueue.h"
#include "level/erase/StepFlights.h"
#include "level/flow/Attempt.h"
#include "level/flow/RoundReferee.h"
#include "level/flow/TopBar.h"
#include "level/flow/Victory.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTagLevelClear = 1099;
constexpr int kTagSkipMask = 201617;
constexpr int kTagSkipHint = 201517;
constexpr const char* kOverItemsTimer = "OverItemsScheduleSelector";

bool IsEditorPreview()
{
    return GameStatus().m_nRunMode == RunModeLevelEditor;
}

} // namespace

void EndBonus::HandleGameOverSpecialItems()
{
    LevelState& state = State();
    if (!Get<RoundReferee>().IsWon() || state.m_nButterFlyNum != 0 || state.m_nFireworksNum != 0 ||
        Layer().ChildByTag(kTagLevelClear) || Get<Victory>().HasBegun())
        return;
    if (!m_bLevelClearShown) {
        ShowLevelClear();
        return;
    }
    m_bUnderWay = true;

    ShowSkip();
    CellList specials;
    Rules().GetSpecialItems(specials);
    if (!specials.empty()) {
        ClearSpecialElements(std::move(specials));
        return;
    }
    state.m_nContinusEraseNum = 0;
    // Moves that no plain element is left to take are not spent: the bonus is over as it is without them.
    if (state.m_nLeftStep >= 1 && HandleStepErase())
        return;
    m_bUnderWay = false;
    if (!IsEditorPreview())
        Get<Victory>().AfterBonus();
}

void EndBonus::ShowLevelClear()
{
    Get<TopBar>().HandleTopUiChange();
    PlaySound("sound/LevelClear.mp3");
    PlaySound("sound/LevelClear1.mp3");
    const auto goOn = [this] {
        m_bLevelClearShown = true;
        HandleGameOverSpecialItems();
    };
    ui::PlayOnce(Layer(), "GameLayer/actions/Word.ExportJson", 0, ui::ScreenCenter(), 100010, goOn)
        .Tagged(kTagLevelClear);
}

void EndBonus::ShowSkip()
{
    // In the editor's preview there is nothing to skip to, and a mask would block its Close button.
    if (IsEditorPreview() || Layer().ChildByTag(kTagSkipMask))
        return;
    ui::AddMask(Layer(), {.picture = "SelectStage/ui_MengBan.png",
                          .tag = kTagSkipMask,
                          .z = 999,
                          .fadeIn = ui::kMaskFadeSeconds,
                          .opacity = 180})
        .OnTouch({.ended = [this] { Get<Victory>().Skip(); }});
    ui::AddSprite(Layer(), "GameLayer/Game_Txt_TapToSkip.png", ui::Design(320, 100), 1000, kTagSkipHint)
        .Scaled(1.15f)
        .Run(Forever(Sequence(FadeTo(0.6f, 100), FadeTo(0.6f, 255))));
}

void EndBonus::RemoveSkip()
{
    ui::RemoveTagged(Layer(), {kTagSkipHint, kTagSkipMask});
}

void EndBonus::CheckAndEraseSpecialItemsInSpecialArray(CellList& cells) const
{
    for (const Handle<Sprite>& queued : State().m_vSpecialEraseQueue) {
        if (queued.IsChild())
            std::erase(cells, Board().CellOf(queued->Tag()));
    }
}

void EndBonus::ClearSpecialElements(CellList specials)
{
    CheckAndEraseSpecialItemsInSpecialArray(specials);
    if (specials.empty())
        return;

    // Colour balls go last, once nothing else is left.
    const auto isBall = [this](BlankIndexDes at) { return Cell(at).m_nSpecialKind == SpecialKind::ColorBall; };
    if (!std::ranges::all_of(specials, isBall))
        std::erase_if(specials, isBall);

    State().m_nContinusEraseNum = 0;
    for (const BlankIndexDes at : specials) {
        const Handle<Sprite>& sprite = Cell(at).m_pElementSprite;
        if (std::ranges::find(m_vOverItems, sprite) == m_vOverItems.end())
            m_vOverItems.push_back(sprite);
    }
    Layer().Every(0.25f, kOverItemsTimer, [this] { OverItemsScheduleSelector(); });
}

void EndBonus::OverItemsScheduleSelector()
{
    std::erase_if(m_vOverItems, [this](const Handle<Sprite>& special) { return !NodeInLayer(Layer(), special.Get()); });
    if (m_vOverItems.empty()) {
        Layer().StopTimer(kOverItemsTimer);
        return;
    }
    const auto next = std::ranges::find_if(
        m_vOverItems, [this](const Handle<Sprite>& special) { return Cell(special->Tag()).IsAtRest(); });
    if (next == m_vOverItems.end())
        return;

    const int index = (*next)->Tag();
    m_vOverItems.erase(next);
    BlankDes& cell = Cell(index);
    Get<SpecialEffects>().DoSpecialErase(Get<SpecialEffects>().BlastOf(cell));
    if (cell.m_nSpecialKind == SpecialKind::SquareBomb)
        cell.m_bFiredOnce = true;
}

bool EndBonus::HandleStepErase()
{
    const int left = State().m_nLeftStep;
    const int count = Get<Attempt>().IsTimeLevel() ? (left + kSecondsPerStep - 1) / kSecondsPerStep : left;
    CellList cells;
    Rules().DoStepErase(count, cells);
    Get<SpecialQueue>().BeginStepErase(cells);
    return !cells.empty();
}

void EndBonus::GoOnAtRest()
{
    // The queue's own timer fires what is left of it first, and what flies holds the board until it lands. Any
    // step may end without a cascade, or be entered again while its stars fly and find nothing new to start, so
    // every rest of a bonus under way brings its next step, until the bonus has run out.
    if (m_bUnderWay && m_vOverItems.empty() && !State().m_bInAction)
        HandleGameOverSpecialItems();
}

void EndBonus::Forget(const Sprite& special)
{
    std::erase(m_vOverItems, &special);
}
