/*
 * Picks one home feature at random among those with something waiting and hangs a strip for it
 * under a board. The waiting counts are read from the game state once per call, so a strip on the
 * screen keeps the number it was made with. A tap on its button only hands the feature's screen
 * number to the caller, who does the leaving.
 */
#include "panels/failure/FeatureReminder.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace panels {
namespace {

struct Feature {
    PendingScreen screen;
    int pictureNumber;
    int waiting;
};

std::vector<Feature> WaitingFeatures()
{
    CGameStatusMgr& status = GameStatus();
    std::vector<Feature> features{
        {PendingScreenSkyExpress, 2, status.CheckSkyExpressNumber()},
        {PendingScreenFreeGifts, 1, status.CheckTodayLeftVideoTimesNumber()},
        {PendingScreenTurntable, 3, status.CheckPinkTaskNumber()},
        {PendingScreenGarden, 4, status.CheckGreenHouseTaskNumber()},
    };
    std::erase_if(features, [](const Feature& feature) { return feature.waiting <= 0; });
    return features;
}

} // namespace

Node* AddFeatureReminder(Node& panel, const Node& board, Callback<int> onGo)
{
    constexpr int kTagRedDot = 99999;
    const std::vector<Feature> features = WaitingFeatures();
    if (features.empty())
        return nullptr;
    const Feature& feature = features[Random().Below(static_cast<int>(features.size()))];

    // The strip hangs by its top edge, ten units under a board placed by its middle: with the
    // board at 500 and 600 high, that is 500 - 10 - 300 = 190.
    const Vec2 top{ui::ScreenCenter().x, board.Y() - 10 - board.Height() / 2};
    Sprite& strip = ui::AddSprite(panel, "SelectStage/Game_Push_Board.png", top, 100).Anchored(anchors::kTop);
    const float middle = strip.Height() / 2;

    Sprite& icon =
        ui::AddSprite(strip, fmt::format("SelectStage/Game_Push_Icon_{}.png", feature.pictureNumber), {15, middle});
    ui::RedDot::AddTo(icon.Anchored(anchors::kLeft), 15).SetCount(feature.waiting).Tagged(kTagRedDot);
    ui::AddSprite(strip, fmt::format("SelectStage/Game_Push_Txt{}.png", feature.pictureNumber),
                  {strip.Width() / 2 - 15, middle});
    // The button carries the screen as its tag, because `feature` refers into a local vector that
    // is gone by the time of a tap.
    ui::AddButton(strip, {.pictures = "SelectStage/Game_Push_Go", .at = {530, middle}, .z = 101, .tag = feature.screen},
                  [onGo = std::move(onGo)](Button& go) { onGo(go.Tag()); });
    return &strip;
}

} // namespace panels
