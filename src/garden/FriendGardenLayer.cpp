/*
 * Runs the screen of a visit to a friend and pays the player for what is taken there.
 * GetFriendData makes the garden, after which the bowls are loaded from m_mapFriendBowls at the
 * friend's level. A tap that passes the checks in TapBowl starts a chain: DoHarvest plays the
 * hand, OverHarvest follows when it is done, and ShowAwards pays and marks the bowl. The marks are
 * kept in this screen's own map, so they last as long as the visit.
 */
#include "garden/FriendGardenLayer.h"

#include "base/Random.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "garden/FriendGardenGenerator.h"
#include "garden/GardenRules.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;
using namespace garden;

namespace {

constexpr int kGuideKey = 10025;

// The slots must match the layout of FirstFriendGarden: a weed in 1, a pest in 5 and a ripe plant
// in 9.
constexpr BowlTarget kBowlTargets[] = {
    {.step = 1, .slot = 1, .arrowLift = 50, .content = {kItemExport, ItemWeed, {60, 80}}, .bubble = &kWeedBubble},
    {.step = 2, .slot = 5, .arrowLift = 50, .content = {kItemExport, ItemPest, {60, 80}}, .bubble = &kPestBubble},
    {.step = 3, .slot = 9, .arrowLift = 50, .content = kRipePlant, .bubble = &kStealBubble},
};

} // namespace

Ref<Scene> FriendGardenLayer::createScene()
{
    return MakeScene<FriendGardenLayer>();
}

bool FriendGardenLayer::init()
{
    GameStatus().SetMoveFlag(0);
    AddScenery("GreenHouse/GreenHouse_VisitFriend_Bg.png", "GreenHouse/GreenHouse_SignBoard_2.png");
    // Read before GetFriendData, which records the first visit.
    if (GameStatus().m_nEnterFriendGardenFlag == 0) {
        ScheduleGuide();
    }
    GetFriendData();
    // Needs both the bowls and the level that GetFriendData has just set.
    LoadBowls(m_iFriendLevel);
    LoadUi();
    p_sFriendGardenLayer = this;
    CAudioMgr::instance()->PlayBgMusic("sound/New/GreenHouse_FriendBg.mp3", true);
    return true;
}

void FriendGardenLayer::GetFriendData()
{
    // Kept in a local because the choice of garden below comes after the visit has been saved.
    const bool firstVisit = GameStatus().m_nEnterFriendGardenFlag == 0;
    if (firstVisit) {
        GameStatus().SaveEnterFriendGarden();
    }
    FriendGarden made = firstVisit ? FirstFriendGarden() : DrawFriendGarden(Config(), Random());
    m_mapFriendBowls = std::move(made.bowls);
    m_iFriendLevel = made.level;
}

void FriendGardenLayer::LoadUi()
{
    AddDesk();
    Menu& menu = AddTopMenu([this] { CloseCallBack(); });
    ui::AddButton(menu, {.pictures = "GreenHouse/GreenHouse_VisitFriend_EndVisit", .at = {ui::ScreenCenter().x, 125}},
                  [this] { HelpCallBack(); });
}

void FriendGardenLayer::CloseCallBack()
{
    ui::PlayClick();
    SowHelp();
}

void FriendGardenLayer::SowHelp()
{
    ui::ShowTip(*this, "GreenHouse/GreenHouse_Desk_Board2.png");
}

void FriendGardenLayer::HelpCallBack()
{
    ui::PlayClick();
    // OpenLoading takes no destination, so the type has to be set in the game status before the
    // call.
    GameStatus().m_nLoadingType = LoadingTypeOwnGarden;
    routes::OpenLoading(RunningScene(), ZOrder() + 1, ui::PanelOverlayTag);
}

void FriendGardenLayer::AddMarks(BowlView& bowl, const BowlData& state)
{
    // Other plants get no bubble even when ripe, since TapBowl refuses them.
    if (state.PlantID == kCoinPlant && IsRipe(state) && bowl.Holds(TagPlant)) {
        bowl.ShowBubble(kStealBubble);
    }
}

void FriendGardenLayer::ClickBowlCallBack(int slot)
{
    // While the tutorial runs, plain taps on bowls are dropped. Otherwise the slot must have a
    // view, as the result of FindBowl is used unchecked.
    if (!m_tutorial.IsRunning()) {
        TapBowl(*FindBowl(slot));
    }
}

void FriendGardenLayer::TapBowl(BowlView& bowl)
{
    const int slot = bowl.Slot();
    const BowlData& state = StateOf(slot);
    if (bowl.IsLocked() || IsBusy(state)) {
        return;
    }
    bowl.Squash();
    // Removing a weed or pest uses up the tap. Taking coins from the same bowl needs another one.
    if (RemoveAnyFod(slot) || !bowl.Holds(TagPlant)) {
        return;
    }
    // An unripe coin plant and a ripe plant of another kind are both refused here. What gets past
    // is a ripe coin plant, which may still have been robbed before.
    if (state.PlantID != kCoinPlant || !CheckBowlPlantCanHarvast(slot)) {
        ShowCannotOperateNotice(slot, Refusal::NotForTaking);
    } else if (state.StoleCoins >= 1) {
        ShowCannotOperateNotice(slot, Refusal::AlreadyTaken);
    } else {
        DoHarvest(slot);
    }
}

void FriendGardenLayer::ShowCannotOperateNotice(int slot, Refusal refusal)
{
    FindBowl(slot)->ShowWord(refusal == Refusal::AlreadyTaken ? "GreenHouse/GreenHouse_VisitFriend_Word2.png"
                                                              : "GreenHouse/GreenHouse_VisitFriend_Word1.png");
}

void FriendGardenLayer::DoHarvest(int slot)
{
    BowlView& bowl = *FindBowl(slot);
    bowl.RemoveChildByTag(TagHarvestBubble);
    // Stays set while the hand is at work; InitSomeGardenBowlData clears it at the end of the
    // chain.
    StateOf(slot).Harvesting = true;
    // The callback takes the slot and not the view, so each later step looks the bowl up afresh.
    bowl.Use(kStealingHand, [this, slot] { OverHarvest(slot); });
}

void FriendGardenLayer::OverHarvest(int slot)
{
    // The plant stays where it is: it is not the visitor's to pull up.
    ShowAwards(slot);
}

void FriendGardenLayer::ShowAwards(int slot)
{
    GainCoins(BowlData::kStolenCoins);
    BowlView& bowl = *FindBowl(slot);
    bowl.ShowCoins(BowlData::kStolenCoins);
    bowl.AddStolenMark().Run(Blink(0.3f, 10));
    InitSomeGardenBowlData(slot);
}

void FriendGardenLayer::InitSomeGardenBowlData(int slot)
{
    // A lookup with find adds no entry for a slot that the garden lacks.
    if (const auto bowl = m_mapFriendBowls.find(slot); bowl != m_mapFriendBowls.end()) {
        // This amount is what makes the next tap on the bowl end in AlreadyTaken.
        bowl->second.StoleCoins = BowlData::kStolenCoins;
        bowl->second.Harvesting = false;
    }
}

void FriendGardenLayer::CheckAndDoGuide()
{
    if (m_tutorial.Start(kGuideKey)) {
        GameStatus().SaveEnterFriendGarden();
    }
}

bool FriendGardenLayer::AddGuideTarget(int step)
{
    return AddBowlTarget(kBowlTargets, step);
}

void FriendGardenLayer::EndBowlStep(int step)
{
    // The 2 is the pause after the step, the same argument for which GardenLayer picks a short or
    // a long value.
    m_tutorial.EndStep(step, 2);
}
