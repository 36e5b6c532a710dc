/*
 * Sends small pictures flying over the map and changes the game state or the screen when they
 * land. The stars of a victory rise, pause and curve into the star chest; each landing lowers the
 * shared count m_nNewStarNum, and the one that finds it at zero marks the overlay ready and starts
 * the arrow's move. Cash flies to the top bar under a flag of its own. Two further flights gather
 * stars in a stage button, which then gets a new picture and number, and drop coins that pay an
 * award as they land. What follows a flight hangs on the callback in its action sequence.
 */
#include "map/chapter/MapFlights.h"

#include <fmt/core.h>

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/save/SaveKeys.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "engine/text/CharMapLabel.h"
#include "map/chapter/MapChapters.h"
#include "map/chapter/MapChests.h"
#include "map/chapter/MapPages.h"
#include "map/chapter/MapTopBar.h"
#include "ui/CashFlight.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kMostStars = 3;
constexpr int kStarZ = 1000000;
constexpr int kCoinZ = 1001;
constexpr int kCoins = 10;
constexpr int kTagStageNumber = 111;
constexpr const char* kSoundStar = "sound/GetStar.mp3";

/// Where a star pauses on its way, from the point at which they all appear.
struct StarPose {
    // Added to the common starting point, so {0, 129} is a pause straight above it.
    Vec2 offset;
    float tilt;
};

/// For one, two and three stars.
constexpr StarPose kStarPoses[kMostStars][kMostStars]{
    {{{0, 129}, 0}},
    {{{-90, 140}, -4}, {{90, 140}, 4}},
    {{{-124, 154}, -4}, {{0, 129}, 0}, {{124, 154}, 4}},
};

/// By stars, from one.
constexpr const char* kStarredButtons[kMostStars]{"SelectStage/ui_SelectStage_Thilen.png",
                                                  "SelectStage/ui_SelectStage_Shilen.png",
                                                  "SelectStage/ui_SelectStage_Golden.png"};

Action Play(const char* sound)
{
    return Call([sound] { ui::PlaySound(sound); });
}

Action RiseAndFly(Vec2 pause, float tilt, Vec2 target)
{
    // The curve's control point is the midway point moved 100 to the left: from (320, 340) to (60,
    // 900) it is (90, 620).
    const Vec2 bend = Lerp(pause, target, 0.5f) - Vec2(100, 0);
    // In the last step the fade waits 0.95 s and then takes 0.55 s, so that it ends together with
    // the 1.5 s curve and the shrinking.
    return Sequence(Parallel(MoveTo(0.4f, pause), RotateTo(0.4f, tilt), ScaleTo(0.4f, 1), FadeTo(0.15f, 255)),
                    ui::Pulse(1.1f, 0.12f, 0.12f), Delay(0.3f),
                    Parallel(SineIn(BezierTo(1.5f, pause, bend, target)), Sequence(Delay(0.95f), FadeTo(0.55f, 100)),
                             ScaleTo(1.5f, 0.35f)));
}

void AddTransformFlash(Node& parent, Vec2 at)
{
    std::vector<Picture> frames;
    for (int frame = 1; frame <= 14; ++frame)
        frames.push_back(Picture::Frame(fmt::format("Transfermation_{}.png", frame)));
    ui::AddSprite(parent, frames.front(), at, 15).Run(Sequence(Animate(0.04f, frames), RemoveSelf()));
}

int StarsOn(const Button& stageButton)
{
    // The button's tag is its map stage. The clamp keeps the result within the tables above, which
    // are indexed by stars - 1 once zero is ruled out.
    return std::clamp(GameStatus().GetRecordData(stageButton.Tag())->StarNum, 0, kMostStars);
}

} // namespace

void MapFlights::ShowAddStarNumber()
{
    int& stars = GameStatus().m_nNewStarNum;
    // The limit is written back to the shared count, because StarMoveOverCallBack takes off one
    // for each star that flies. A count of 5 left as it was would still be 2 after three landings,
    // and the arrow's move would not start.
    stars = std::min(stars, kMostStars);
    m_bStarShowing = stars > 0;
    m_bUiReady = !m_bStarShowing;

    const Vec2 source{ui::ScreenCenter().x, 200};
    const Vec2 target = Map().Chests().StarTarget();
    // The row of poses goes by the number of stars and the column by the star. The starts are
    // staggered at 0.2, 0.3 and 0.4 s, so the stars land one after another.
    for (int i = 0; i < stars; ++i) {
        const StarPose& pose = kStarPoses[stars - 1][i];
        ui::AddSprite(Map(), "Home/Home_FlyingStar.png", source, kStarZ)
            .Faded(0)
            .Scaled(0.15f)
            .Run(Sequence(Delay(0.2f + 0.1f * static_cast<float>(i)),
                          RiseAndFly(source + pose.offset, pose.tilt, target), Call([this] { StarMoveOverCallBack(); }),
                          RemoveSelf()));
    }
}

void MapFlights::StarMoveOverCallBack()
{
    ui::PlaySound(kSoundStar);
    int& stars = GameStatus().m_nNewStarNum;
    stars = std::max(stars - 1, 0);
    Map().Chests().ReceiveStar();
    // The old chest may have been on its way in or out.
    Map().TopBar().DoTopUiAnimation(Map().TopBar().IsShown());
    // The exchange clears the flag as it tests it, so the arrow is started once for one batch of
    // stars, even if a further landing finds the count at zero.
    if (stars == 0 && std::exchange(m_bStarShowing, false)) {
        m_bUiReady = true;
        Map().Pages().StartLvMove();
    }
}

void MapFlights::ShowMoneyFlyUp(float cash)
{
    // Stays set until the flight's closing callback, which also has the top bar show the cash.
    m_bMoneyFlying = true;
    keys::kNewPlayerRed.Write(1);

    ui::FlyCash(Map(), cash, Map().TopBar().CashLabelWorldPos(),
                {.iconOffset = {-80, 0}, .labelOffset = {-3, -30}, .labelSeconds = 0.8f, .iconGlobalZ = 10},
                [this] { MoneyMoveOverCallBack(); });
}

void MapFlights::MoneyMoveOverCallBack()
{
    m_bMoneyFlying = false;
    Map().TopBar().ShowCash();
}

void MapFlights::NeedStarMoveCallBack(Button& stageButton)
{
    const Vec2 middle = stageButton.Center();
    // In the button's own coordinates, since the stars become its children: 25 beyond its left
    // edge, below its bottom edge and beyond its right edge. A single star uses the left start.
    const Vec2 starts[kMostStars]{{-25, middle.y}, {middle.x, -25}, {stageButton.Width() + 25, middle.y}};
    const int stars = StarsOn(stageButton);
    for (int i = 0; i < stars; ++i) {
        // The stars run in step and land together, so the last one alone reports. With no stars
        // nothing flies and the button stays as it is.
        const auto land = [this, &stageButton, isLast = i == stars - 1] {
            if (isLast)
                StarFlyOverCallBack(stageButton);
        };
        ui::AddSprite(stageButton, "GameVictory/ui_Victory_Star.png", starts[i], 2)
            .Scaled(0.4f)
            .Run(Sequence(ScaleTo(0.3f, 0.15f), MoveTo(0.5f, middle), Call(land), RemoveSelf()));
    }
}

void MapFlights::StarFlyOverCallBack(Button& stageButton)
{
    ui::PlaySound(kSoundStar);
    const int chapter = Map().Chapters().m_nPageIndex;
    const int stars = StarsOn(stageButton);
    // Without stars the button falls back to the picture set for its chapter, and keeps its
    // present one if the chapter has no record.
    if (stars > 0)
        stageButton.SetNormalPicture(kStarredButtons[stars - 1]);
    else if (const SelectStageInfo* page = FindRecord(CConfigFileMgr::instance()->getSelectStageShowInfo(), chapter))
        stageButton.SetNormalPicture("SelectStage/" + page->StageButton);

    // The number is drawn in digits that go with the stars, so the old label has to go first or
    // two would lie on top of each other.
    stageButton.RemoveChildByTag(kTagStageNumber);
    const Picture digits = fmt::format("SelectStage/ui_SelectStage_Number_{}.png", stars + 1);
    stageButton.Add<CharMapLabel>(digits, Size(20, 30), '0', std::to_string(stageButton.Tag()))
        .At(stageButton.Center() + Vec2(-1, 3))
        .Z(5)
        .Tagged(kTagStageNumber)
        .Scaled(0.8f);
    if (Menu* menu = Map().Pages().TapMenu(chapter - 1))
        AddTransformFlash(*menu, stageButton.Position());
}

void MapFlights::NeedCoinMoveCallBack(const Node& origin)
{
    const ItemList& award = CConfigFileMgr::instance()->getEcnomicInfo().ThreeStarAward;
    if (award.empty())
        return;
    const int total = award.front().Count;
    for (int i = 0; i < kCoins; ++i) {
        // Whole division leaves a remainder, which the last coin carries: a total of 57 makes nine
        // coins of 5 and one of 12. Each share is credited when its coin lands, not at the start.
        const int worth = total / kCoins + (i == kCoins - 1 ? total % kCoins : 0);
        const Vec2 scatter{Random().Between(-20, 19), Random().Between(-20, 19)};
        ui::AddSprite(Map(), "shop/ui_coin.png", origin.Position() + ui::Origin() + scatter, kCoinZ)
            .Scaled(0.8f)
            .Run(Sequence(Delay(0.07f * static_cast<float>(i)), Play(ui::kSoundCoinMove),
                          MoveTo(0.3f, ui::Design(478, 933)), Call([worth] { GameStatus().AddMoney(worth); }),
                          RemoveSelf()));
    }
}
