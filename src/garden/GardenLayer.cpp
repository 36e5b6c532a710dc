/*
 * Runs the screen of the player's own garden and keeps it in step with the game state. The bowls'
 * data stays in the game status, and Bowls hands out that very map, so changes made here or by the
 * passing of time meet in one place. Three timers poll it: one lets plants grow and redraws the
 * open bowls, one updates the red dots and one shows where a seed can be sown. The desk's buttons
 * close any bowl tips before they open a panel or leave.
 */
#include "garden/GardenLayer.h"

#include "base/Saturate.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "garden/GardenRules.h"
#include "ui/Ui.h"
#include "ui/routes/MapRoutes.h"

using namespace engine;
using namespace garden;

namespace {

constexpr int kTagGardenLayer = 101;
constexpr float kDeskDotInset = 45;

/// Unlike other red dots, the desk's stay when their count is 0.
void SetDotNumber(Node& button, int number)
{
    // Both lookups are used unchecked, so the button must have been given its red dot first.
    button.ChildByTag(ui::RedDot::kTag)->ChildByTag<Label>(ui::RedDot::kTagCount)->SetText(std::to_string(number));
}

// Shared by the first drawing and the timer, so that both agree on when the tip shows.
bool CanSow(const BowlData& state)
{
    return IsPlantable(state) && GameStatus().GetSeedNumber(kBasicSeed) >= 1;
}

} // namespace

Ref<Scene> GardenLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    ui::Open<GardenLayer>(*scene, 0, kTagGardenLayer);
    return scene;
}

bool GardenLayer::init()
{
    CGameStatusMgr& status = GameStatus();
    status.SetMoveFlag(0);
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventGardenEnter);
    AddScenery("GreenHouse/GreenHouse_Bg.png", "GreenHouse/GreenHouse_SignBoard_1.png");
    if (status.m_nEnterGardenFlag == 0) {
        ScheduleGuide();
    }
    // Comes before LoadBowls, which builds the views from this data.
    status.CheckGardenData();
    // The flags for harvesting, watering and digging sit in the game state, which outlives this
    // screen. One left over from an animation that was cut short would keep its bowl from
    // answering taps.
    ClearBusyFlags();
    LoadBowls(status.GetReachStage());
    LoadUi();

    p_sGardenLayer = this;
    // The timers use the labels and buttons that LoadUi creates, so they start after it.
    Every(0.25f, "UISystemIconNumberCheckSheduler", [this] { UISystemIconNumberCheckSheduler(); });
    Every(0.5f, "GardenTimeSheduler", [this] { GardenTimeSheduler(); });
    Every(0.1f, "CheckCanPlantSeedSheduler", [this] { CheckCanPlantSeedSheduler(); });
    CAudioMgr::instance()->PlayBgMusic("sound/New/GreenHouse_Bg.mp3", true);
    return true;
}

std::map<int, BowlData>& GardenLayer::Bowls()
{
    return GameStatus().m_mapBowl;
}

void GardenLayer::AddMarks(BowlView& bowl, const BowlData& state)
{
    bowl.ShowPlantableTip(CanSow(state));
    bowl.ShowProgress(state);
    if (IsRipe(state) && bowl.Holds(TagPlant)) {
        bowl.ShowBubble(kHarvestBubble);
        // Coins stolen earlier leave their mark on the ripe plant, drawn at 100 to lie over it.
        if (state.StoleCoins >= 1) {
            bowl.AddStolenMark().Z(100).Tagged(TagStolenMark);
        }
    }
}

void GardenLayer::LoadUi()
{
    Sprite& desk = AddDesk();
    Menu& menu = ui::AddMenu(desk, kMenuZ);
    const auto addButton = [&](const char* pictures, float offsetX, void (GardenLayer::*onTap)()) -> Button& {
        return ui::AddButton(menu, {.pictures = pictures, .at = desk.Center() + Vec2(offsetX, 50)},
                             [this, onTap] { (this->*onTap)(); });
    };
    m_pSeedShopBtn = addButton("GreenHouse/GreenHouse_Desk_SeedShop", 0, &GardenLayer::SeedShopCallBack);
    Button& can = addButton("GreenHouse/GreenHouse_Desk_Can", -200, &GardenLayer::WaterCallBack);
    m_pVisitBtn = addButton(kVisitButton, 200, &GardenLayer::FriendShipCallBack);
    // Kept in window coordinates, because the tutorial later lays a copy of the button over this
    // spot.
    m_VisitGuidePos = m_pVisitBtn->WorldPosition();

    m_pWaterNumLabel = AddDeskCount(can, GameStatus().m_nWaterTimeLeft);
    m_pVisitNumLabel = AddDeskCount(*m_pVisitBtn, GameStatus().m_nFreeVisitLeft);
    ui::RedDot::AddTo(*m_pSeedShopBtn, kDeskDotInset);
    ui::RedDot::AddTo(*m_pVisitBtn, kDeskDotInset);
    // Run once by hand, so the dots are right before the timer's first turn. It must follow the
    // two AddTo calls.
    UISystemIconNumberCheckSheduler();

    ui::AddButton(AddTopMenu([this] { HelpCallBack(); }),
                  {.pictures = "GreenHouse/GreenHouse_Back", .at = TopButtonPlace(60)}, [this] { CloseCallBack(); });
}

// Takes any button, so the tutorial can put the same count on its copy of the visit button.
Label& GardenLayer::AddDeskCount(Node& button, int count)
{
    return ui::AddLabel(button, {.font = "GreenHouse/GreenHouse_Desk_Can_Font.fnt", .at = {142, 47}, .kerning = -1},
                        count);
}

void GardenLayer::CloseCallBack()
{
    ui::PlayClick();
    RemoveAllBowlTips();
    routes::FadeToMap();
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventInterstitial, 0, InterstitialGarden);
}

void GardenLayer::HelpCallBack()
{
    ui::PlayClick();
    RemoveAllBowlTips();
    SowHelp();
}

void GardenLayer::SeedShopCallBack()
{
    ui::PlayClick();
    RemoveAllBowlTips();
    m_panels.ShowSeedShop();
}

void GardenLayer::FriendShipCallBack()
{
    // The desk's button and the tutorial's copy both lead here, so the step ends whichever was
    // tapped.
    OverGuideStep(StepVisit, false);
    ui::PlayClick();
    RemoveAllBowlTips();
    m_panels.Visit();
}

void GardenLayer::SowHelp()
{
    ui::ShowTip(*this, "GreenHouse/GreenHouse_Desk_Board.png");
}

void GardenLayer::ShowNoPlantCanWater()
{
    // The watering mask has darkened the garden already.
    ui::ShowTip(*this, "GreenHouse/GreenHouse_Desk_Can_Tips.png",
                {.maskOpacity = 1, .onDismissed = [this] { ShowWaterMask(false); }});
}

void GardenLayer::ShowNeedReachSomeLevel()
{
    ui::ShowTip(*this, "GreenHouse/GreenHouse_Pot_UnlockTips.png");
}

void GardenLayer::ResetBowlZOrder()
{
    for (BowlView* bowl : BowlViews()) {
        // A slot without a pose makes at throw, while a bowl kind missing from FlowerBowls is
        // merely passed over.
        if (Config().FlowerBowls.contains(Config().FlowerBowlPoses.at(bowl->Slot()).defaultBow)) {
            bowl->SetZOrder(kBowlZ);
        }
    }
}

void GardenLayer::GardenTimeSheduler()
{
    CGameStatusMgr& status = GameStatus();
    m_pVisitNumLabel->SetText(std::to_string(status.m_nFreeVisitLeft));
    m_pWaterNumLabel->SetText(std::to_string(status.m_nWaterTimeLeft));
    m_panels.RefreshCountdown();

    // Has to be a copy: updateGardenInfo changes the map behind Bowls, and a reference would show
    // the new stages on both sides of the comparison.
    const std::map<int, BowlData> before = Bowls();
    status.updateGardenInfo();
    for (BowlView* bowl : BowlViews()) {
        if (bowl->IsLocked()) {
            continue;
        }
        const int slot = bowl->Slot();
        // If a plant went from stage 2 to 3 in the update, the two differ and its growth is shown.
        // An open bowl needs an entry in the old map, or at throws.
        if (StateOf(slot).PlantStage != before.at(slot).PlantStage) {
            // The state has already moved on, so just the picture has to follow.
            OnlyShowPlantGrow(slot);
        }
        RefreshBowl(*bowl);
    }
}

// Runs twice a second for each open bowl, so what it shows is often there already. The calls must
// bear being repeated.
void GardenLayer::RefreshBowl(BowlView& bowl)
{
    const BowlData& state = StateOf(bowl.Slot());
    if (state.FodID == BowlData::kWeed) {
        bowl.ShowFod(state.FodID, bowl.Look().grassPos);
    } else if (state.FodID == BowlData::kPest) {
        bowl.ShowFod(state.FodID, bowl.Look().wormPos);
    }
    bowl.ShowProgress(state);
    // Without the second test the bubble would come back while the harvest is still playing.
    if (IsRipe(state) && !state.Harvesting) {
        bowl.ShowBubble(kHarvestBubble);
    }
}

void GardenLayer::CheckCanPlantSeedSheduler()
{
    for (BowlView* bowl : BowlViews()) {
        // The answer is passed on whether true or false, so tips also vanish by themselves. Once
        // the last seed is sown, they go from the other bowls at the next tick. The lock is tested
        // before the state is looked up.
        bowl->ShowPlantableTip(!m_tutorial.IsRunning() && !bowl->IsLocked() && CanSow(StateOf(bowl->Slot())) &&
                               !bowl->Holds(TagBowlPanel));
    }
}

void GardenLayer::UISystemIconNumberCheckSheduler()
{
    const CGameStatusMgr& status = GameStatus();
    // One free visit and two for videos show as 3. A sum too large for an int stops at the limit
    // instead of overflowing.
    SetDotNumber(*m_pVisitBtn, SaturatingAdd(status.m_nFreeVisitLeft, status.m_nVideoVisitLeft));
    SetDotNumber(*m_pSeedShopBtn, status.m_nVideoSeedsLeft);
    m_panels.RefreshVideoCounts();
}
