/*
 * Runs the steps between the target board and the first move, and picks the gift after a victory.
 * With boosters chosen, a monster's entrance plays, their pictures pop up, and their specials are
 * placed on the board; without them the offers follow directly. Both ways meet in `MakeOffers`,
 * where the gift of moves, the buff cards and the tutorial take their turns. The steps are chained
 * by animation callbacks and layer timers, so each relies on the one before it having finished.
 * After a victory `OpenCheck` opens one gift or goes straight to the victory panel.
 */
#include "level/flow/StartBoosters.h"

#include "base/Random.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "level/LevelNodes.h"
#include "level/erase/SpecialLook.h"
#include "level/flow/Attempt.h"
#include "level/flow/BuffCards.h"
#include "level/flow/SettingsRow.h"
#include "level/flow/TopBar.h"
#include "level/flow/Tutorial.h"
#include "level/flow/Victory.h"
#include "rules/GameRulesInferface.h"
#include "shop/award/AwardLayer.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kMonster = "GameLayer/actions/Monster.ExportJson";
enum MonsterMovement : int { Entrance = 0, Puff = 2 };

std::vector<int> SpecialsOf(int boosterId)
{
    using namespace SpecialKind;
    switch (boosterId) {
    case BoosterBombButterfly: return {Butterfly, SquareBomb};
    case BoosterKing: return {ColorBall};
    default: return {TriangleBomb, TriangleBomb};
    }
}

// The events don't number boosters alike: some take the id and others the id less one, so booster
// 3 goes out both as 3 and as 2.
void ReportBooster(int id, int stage)
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendFireBaseEvent(FireBaseEventBoosterUse);
    java.SendFireBaseEvent(FireBaseEventBoosterUse + id);
    java.SendFireBaseEvent(FireBaseEventItemUsed, id - 1, stage);
    java.SendFireBaseEvent(FireBaseEventItemUsedInLevel, id, stage);
    java.SendDozaEvent(DozaEventBoosterUsed, id - 1, stage);
}

} // namespace

void StartBoosters::CheckAndHandleItems()
{
    constexpr int kLastWatchedStage = 30;
    Attempt& attempt = Get<Attempt>();
    const int stage = attempt.StageId();
    attempt.m_bUsedStartItems = !Board().getUseItemData().empty();
    if (attempt.m_bUsedStartItems) {
        for (const int id : Board().getUseItemData())
            ReportBooster(id, stage);
        PresentBoosters();
        return;
    }
    // Reached only when no boosters were chosen, and reported from a failure count of 2 on.
    if (stage >= 1 && stage <= kLastWatchedStage && attempt.IsAtFrontier() && GameStatus().GetStageFailure(stage) > 1)
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventRepeatedFailure, 0, stage);
    MakeOffers(0.3f);
}

void StartBoosters::PresentBoosters()
{
    State().m_bCanOperate = false;
    PlaySound("sound/New/OpenDragonAppear.mp3");
    ui::AddMask(Layer(), {.picture = ui::kBlackMask, .tag = ui::kTagTipMask, .z = 100, .fadeIn = ui::kMaskFadeSeconds});
    ui::PlayOnce(Layer(), kMonster, Entrance, ui::ScreenCenter({0, -100}), 101, [this] {
        Layer().RemoveChildByTag(ui::kTagTipMask);
        HandleAddSpecialItems();
        Layer().After(0.5f, "CheckUseInitItemOverCallBack", [this] { MakeOffers(0); });
    });
    // This timer and the entrance start together: the pictures wait two seconds, the specials for
    // the end of the entrance.
    Layer().After(2, "ItemHandleScheduler", [this] { ItemHandleScheduler(); });
}

void StartBoosters::ItemHandleScheduler()
{
    constexpr float kSpacing = 170;
    const std::vector<int>& chosen = Board().getUseItemData();
    // Centres the row: three boosters stand at -170, 0 and 170 from the middle, two at -85 and 85.
    Vec2 at = ui::ScreenCenter({-kSpacing * (static_cast<float>(chosen.size()) - 1) / 2, 180});
    for (const int id : chosen) {
        Get<Attempt>().NoteStartItem(id);
        // `at` is captured by value, since the loop moves it on to the next booster long before
        // the puff plays.
        const auto AddItemsShowOverCallBack = [this, at] { ui::PlayOnce(Layer(), kMonster, Puff, at, 100); };
        ui::AddSprite(Layer(), ui::RewardPicture({.Type = RewardItem, .Id = id}), at, 200)
            .Scaled(0.5f)
            .Run(Sequence(ScaleTo(0.4f, 0.9f), ScaleTo(0.2f, 0.8f), Delay(0.5f), ScaleTo(0.3f, 0.4f),
                          Call(AddItemsShowOverCallBack), RemoveSelf()));
        ui::AddGiftBurst(Layer(), at).Z(199);
        at.x += kSpacing;
    }
}

void StartBoosters::HandleAddSpecialItems()
{
    // The kinds of all chosen boosters are gathered so that one search finds cells for them
    // together: `BoosterBombButterfly` with `BoosterKing` makes three kinds and asks for three
    // cells.
    std::vector<int> kinds;
    for (const int id : Board().getUseItemData()) {
        std::ranges::copy(SpecialsOf(id), std::back_inserter(kinds));
        if (!Board().WasChosenFree(id))
            GameStatus().UseItem(id);
    }
    PlaceSpecials(kinds);
    // `TargetBoard` leaves the speed alone when boosters are chosen, so it is set here once they
    // are placed.
    ApplyGameSpeed();
    Board().UseChoosedItems();
}

void StartBoosters::PlaceSpecials(const std::vector<int>& kinds)
{
    CellList cells;
    Rules().GetOneAlonePos(static_cast<int>(kinds.size()), cells);
    // The shorter list sets the limit: with two cells found for three kinds, the third kind isn't
    // placed.
    for (std::size_t index = 0; index < std::min(cells.size(), kinds.size()); ++index)
        Transform(Cell(cells[index]), kinds[index]);
    PlaySound("sound/New/OpenBoosterAppear.mp3");
}

// Changes the cell's data first, because the redraw is given the cell to work from. A cell without
// a sprite gets the new data and no animation.
void StartBoosters::Transform(BlankDes& cell, int kind)
{
    cell.m_nSpecialKind = kind;
    cell.m_nColor = ElementColor::None;
    if (kind == SpecialKind::Line)
        cell.m_nDirection = Random().Below(2) == 1 ? LineDirection::Column : LineDirection::Row;
    if (!cell.HasSprite())
        return;
    RedrawAsElement(cell.m_pElementSprite->At(PositionOf(cell)), cell);
    PlayTransformation(*cell.m_pElementSprite);
}

// The target cell is chosen before the spark leaves, but the board can change during its half
// second of flight. The cell is therefore looked up again on landing, and nothing is placed if it
// is in motion or already special.
void StartBoosters::StartReleaseParticleCallBack(const Node& from, int kind)
{
    CellList cells;
    Rules().GetOneAlonePos(1, cells);
    if (cells.empty())
        return;
    const auto FlyToElementCallBack = [this, kind, at = cells.front()] {
        if (Cell(at).IsAtRest() && !Cell(at).IsSpecial())
            Transform(Cell(at), kind);
    };
    Sprite& spark = ui::AddSprite(Layer(), kPlaceholderPicture, from.Position(), 200);
    spark.Add<Particles>("Tail_Fog.plist");
    spark.Run(Sequence(MoveTo(0.5f, PositionOf(Cell(cells.front()))), Call(FlyToElementCallBack), RemoveSelf()));
    PlaySound("sound/fly0.mp3");
}

void StartBoosters::MakeOffers(float tutorialDelay)
{
    // With the ad gift due, `DoAddAdsStep` itself goes on to the cards and the tutorial once its
    // picture has landed, so they aren't started here as well.
    if (GameStatus().m_bAdGift)
        DoAddAdsStep();
    else if (!Get<BuffCards>().CheckAndShowNewGift())
        Layer().After(tutorialDelay, "DelayGuideSheduler", [this] { Get<Tutorial>().CheckAndDoGuide(); });
}

void StartBoosters::DoAddAdsStep()
{
    const bool timed = Get<Attempt>().IsTimeLevel();
    State().m_bCanOperate = false;
    // Counted before the picture flies: 12 moves are 15 at once, and 40 seconds are 50. The flight
    // only shows it.
    State().m_nLeftStep += timed ? 10 : 3;
    const auto AdsGiftMoveOverCallBack = [this] {
        if (!Get<BuffCards>().CheckAndShowNewGift())
            Get<Tutorial>().CheckAndDoGuide();
    };
    Get<TopBar>()
        .FlyToSteps(timed ? "OpenADS/OpenADS_Reward1.png" : "OpenADS/OpenADS_Reward0.png", ui::ScreenCenter(),
                    AdsGiftMoveOverCallBack)
        .Scaled(0.5f);
}

void StartBoosters::OpenCheck()
{
    // The unlocked booster is asked about first, and if it opens, the new player's gift isn't
    // tried. That gift then stays open for a later stage on its list.
    if (!CheckAndHandleNeedOpenItem() && !CheckAndHandleFreshManAward())
        Get<Victory>().ShowVictory();
}

bool StartBoosters::CheckAndHandleNeedOpenItem()
{
    constexpr int kSourceUnlock = 8;
    constexpr int kFirstStock = 3;
    if (!Get<Attempt>().m_bNewStage)
        return false;
    // The first booster that opens at the reached stage ends the search, because its panel already
    // leads on to the victory.
    for (int id = BoosterBombButterfly; id <= BoosterMagicWand; ++id) {
        if (GameStatus().GetItemOpenLevelInfo(id) != GameStatus().GetReachStage())
            continue;
        CJniCALLMgr::instance()->SendDozaEvent(DozaEventItemGained, kSourceUnlock, id - 1);
        const auto CheckOpenItemCallBack = [this] { Get<Victory>().ShowVictory(); };
        AwardLayer::Open(Layer(), AwardKindLevel, {{RewardItem, id, kFirstStock}}, CheckOpenItemCallBack);
        return true;
    }
    return false;
}

bool StartBoosters::CheckAndHandleFreshManAward()
{
    constexpr std::array kStages{6, 8, 9};
    constexpr int kReportedCoins = 1000;
    constexpr int kReportedItem = 5;
    CGameStatusMgr& status = GameStatus();
    // Due only while the flag is 0 and the reached stage is on the list: 6 and 8 qualify, 7
    // doesn't.
    if (status.m_nNewPlayerGiftGet != 0 || std::ranges::find(kStages, status.GetReachStage()) == kStages.end())
        return false;

    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendFireBaseEvent(FireBaseEventCoinsGained, 2, kReportedCoins);
    java.SendFireBaseEvent(FireBaseEventItemGained, kReportedItem, 3);
    java.SendDozaEvent(DozaEventCoinsGained, 0, kReportedCoins, SaturatingAdd(status.GetMoney(), kReportedCoins));
    java.SendDozaEvent(DozaEventItemGained, 0, kReportedItem);
    const auto FreshManAwardCallBack = [this] { Get<Victory>().ShowVictory(); };
    AwardLayer::Open(Layer(), AwardKindNewPlayer, {{RewardCoins, 0, 500}, {RewardLife, kUnlimitedLifeId, 1800}},
                     FreshManAwardCallBack);
    status.SaveGetNewPlayerGift();
    return true;
}
