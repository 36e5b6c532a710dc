/*
 * Leads from the map to settings, the garden, the title, a level and a few panels, and keeps the
 * bonus box on the map in step with the gift flag. The settings, back and bonus-box handlers go
 * through PopThen, which lets the button pulse before anything opens. The others act at once.
 * TimeSheduler is meant to be called again and again, and adds or removes the box as the flag
 * requires.
 */
#include "map/chapter/MapSideDoors.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "map/chapter/MapPanels.h"
#include "platform/JavaEvents.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"
#include "ui/routes/MapRoutes.h"

using namespace engine;

namespace {

constexpr int kTagBonusBox = 10022;
constexpr int kTagBonusLight = 10023;
constexpr int kTagGiftPack = 105;

void PopThen(Node& button, Callback<Node&> then)
{
    ui::PlayClick();
    // The follow-up is the last step of the button's own sequence, so it runs only once the pulse
    // is over.
    button.Run(Sequence(ui::Pulse(1.2f, 0.15f, 0.15f), Call(std::move(then))));
}

} // namespace

void MapSideDoors::menuSettingCallback(Node& sender)
{
    PopThen(sender, [this] { DelaySettingCallBack(); });
}

void MapSideDoors::DelaySettingCallBack()
{
    OpenSettings(Host(), 1001);
}

void MapSideDoors::menuBackCallback(Node& sender)
{
    PopThen(sender, [this] { Map().Leave(); });
}

void MapSideDoors::menuAddMoneyCallback()
{
    routes::GoToTitle();
}

void MapSideDoors::menuGotoGardenCallback()
{
    FadeToGarden();
}

void MapSideDoors::PlayGoBackCallBack()
{
    routes::GoToLevel();
}

void MapSideDoors::DelayDetectDailyCallBack()
{
    if (GameStatus().CheckIfShowDailyAward() && GameStatus().GetMoveFlag() != 1)
        OpenDailyAward(Host(), 1000, ui::kTagDailyAwardPanel);
}

void MapSideDoors::FeedBackCallBack()
{
    ui::PlayClick();
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventFeedback);
}

void MapSideDoors::RateCallBack()
{
    ui::PlayClick();
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventRateGame);
}

void MapSideDoors::TimeSheduler()
{
    // The box and its light are added together, so the box's tag alone tells whether both are
    // there, and further calls with a clear flag add no second pair.
    if (GameStatus().GetGiftFlag() != 0)
        ui::RemoveTagged(Map(), {kTagBonusBox, kTagBonusLight});
    else if (!Map().ChildByTag(kTagBonusBox))
        AddBonusBox();
}

void MapSideDoors::AddBonusBox()
{
    const Vec2 at = ui::Design(561, 910);
    Button& box = ui::AddButton(Map(),
                                {.pictures = "SelectStage/SuperBonus_Box.png",
                                 .at = at,
                                 .z = 1000,
                                 .menuTag = kTagBonusBox,
                                 .jellyAfter = 0.2f},
                                [this](Button& sender) { menuVedioCallback(sender); });
    box.Run(Sequence(Delay(0.6f), Repeat(ui::Pulse(1.02f, 1, 1), 100)));
    // The light lies at z 100, behind the box at 1000, and turns without end, while the box stops
    // after 100 pulses.
    ui::AddSprite(Map(), "gift/SuperBonus_BoxLight.png", at, 100, kTagBonusLight).Run(Forever(RotateBy(1, 135)));
}

void MapSideDoors::menuVedioCallback(Node& sender)
{
    PopThen(sender, [this] { DelayVedioCallBack(); });
}

void MapSideDoors::DelayVedioCallBack()
{
    OpenGiftPack(Host(), 101, kTagGiftPack);
}
