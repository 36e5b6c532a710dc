/*
 * Drives the title's backgrounds: a day cycle, and camera moves for the islands and the sky. The
 * cycle goes from BeginSun to BeginLight, then LightOverCallBack and FirstLightCallBack, which
 * returns to BeginSun. Each timed step arms the next under one shared timer name. Pictures are
 * looked up by tag and absent ones skipped, so a background need not have them all.
 */
#include "map/title/TitleBackgrounds.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "map/title/MainMenuLayer.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 3;
constexpr float kPhaseSeconds = 8;
constexpr const char* kDayTimer = "DayCycle";

} // namespace

void TitleBackground::BeginSun()
{
    CrossFade(kTagLightLook, kTagSunLook);
    RunOnChild(kTagLightSweep, FadeOut(kFadeSeconds));
    RunOnChild(kTagDaySky, FadeIn(kFadeSeconds));
    // The fade runs within this wait, so of the 11 seconds the full sun has 8.
    After(kFadeSeconds + kPhaseSeconds, kDayTimer, [this] { BeginLight(); });
}

void TitleBackground::BeginLight()
{
    CrossFade(kTagSunLook, kTagLightLook);
    RunOnChild(kTagDaySky, FadeOut(kFadeSeconds));
    const Vec2 below{ui::ScreenCenter().x, 2 * ui::Origin().y - ui::kDesignSize.height};
    // The sweep is first put back below the screen, since the last round left it at its goal. Its
    // 12-second move ends as its fade-out does: 8 seconds here, 1 for the flash and 3 in BeginSun.
    RunOnChild(kTagLightSweep, Sequence(Place(below), Parallel(FadeIn(kFadeSeconds), MoveTo(12, ui::Design(320, 0)))));
    After(kPhaseSeconds, kDayTimer, [this] { LightOverCallBack(); });
}

void TitleBackground::LightOverCallBack()
{
    RunOnChild(kTagFlash, Sequence(FadeIn(1), FadeOut(6)));
    // The flash is at its brightest after 1 second, and the change back to the sun begins under
    // it.
    After(1, kDayTimer, [this] { FirstLightCallBack(); });
}

void TitleBackground::FirstLightCallBack()
{
    NeedLightMoveCallBack();
    BeginSun();
}

void TitleBackground::NeedLightMoveCallBack()
{
    if (auto* title = ui::ParentOrScene(*this).ChildByTag<MainMenuLayer>(MainMenuLayer::kTag))
        title->StartLightMove();
}

void TitleBackground::CrossFade(int fromTag, int toTag)
{
    for (const Handle<Node>& node : m_vecDayNodes) {
        // The old look stays opaque underneath while the new one fades in above it, and vanishes
        // only afterwards. Fading both at once would let the background show through.
        if (Node* leaving = node->ChildByTag(fromTag))
            leaving->Z(1).Run(Sequence(Delay(kFadeSeconds), FadeOut(0)));
        if (Node* coming = node->ChildByTag(toTag))
            coming->Z(2).Run(FadeIn(kFadeSeconds));
    }
}

void TitleBackground::RunOnChild(int tag, Action action)
{
    if (Node* child = ChildByTag(tag))
        child->Run(std::move(action));
}

Ref<Scene> MainMenuMidBgLayer::createScene()
{
    return MakeScene<MainMenuMidBgLayer>();
}

bool MainMenuMidBgLayer::init()
{
    Random().Reseed(static_cast<std::uint32_t>(GameTime()));
    if (GameStatus().m_nTitleBackground != 1)
        AddIslands();
    p_sGameBgLayer = this;
    return true;
}

void MainMenuMidBgLayer::AddIslands()
{
    const auto [width, height] = WindowSize();
    m_pCameraTarget = ui::AddSprite(*this, "dian.png", {320, 2.5f * height}, 10);
    // The view follows the target inside an area three windows high. At 2.5 heights the target
    // shows the top window; DoMoveCarmre brings it down to the bottom one.
    Run(Follow(*m_pCameraTarget, {0, 0, width, 3 * height}));

    ui::AddSprite(*this, "MainMenuLayer/Main_Mid_Island1.png", {0, 2.2f * height}, 2).Anchored(anchors::kTopLeft);
    ui::AddSprite(*this, "MainMenuLayer/Main_Mid_Island2.png", {640 + ui::Origin().x, 1.6f * height + 150}, 2)
        .Anchored(anchors::kRight);
    ui::AddSprite(*this, "MainMenuLayer/Main_Fore_Clound1.png", {320, 1.6f * height}, 6)
        .Scaled(width / 640, 1)
        .Faded(100);
    ui::AddSprite(*this, "MainMenuLayer/Main_Mid_Island3.png", {0, 1.4f * height + 150}, 2).Anchored(anchors::kTopLeft);

    Sprite& last = Add<Sprite>("MainMenuLayer/Main_Mid_Island4.png").Z(2).Anchored(anchors::kRight);
    m_pLastIsland = last.At(width - 30, height - 100 - last.Height() / 2).Faded(150).Scaled(0.8f);
}

void MainMenuMidBgLayer::DoMoveCarmre()
{
    // There is no target when init left out the islands, and then there is nothing to move. The
    // last island is made along with the target, so DelayBackCallBack can rely on it.
    if (!m_pCameraTarget)
        return;
    m_pCameraTarget->Run(CubicInOut(MoveTo(2.5f, WindowSize().Center())));
    After(2.6f, "DelayBackCallBack", [this] { DelayBackCallBack(); });
}

void MainMenuMidBgLayer::DelayBackCallBack()
{
    m_pLastIsland->Run(Parallel(FadeIn(1), ScaleTo(1, 1), MoveBy(1, {40, 80})));
}

Ref<Scene> MainMenuBgLayer::createScene()
{
    return MakeScene<MainMenuBgLayer>();
}

bool MainMenuBgLayer::init()
{
    Random().Reseed(static_cast<std::uint32_t>(GameStatus().GetLocalTime()));
    // Only a wide window is more than the design's width across.
    ui::AddSprite(*this, "MainMenuLayer/ui_MainMenua_Bg.png", ui::ScreenCenter(), 1, kTagDaySky)
        .SetScaleX(WindowSize().width / ui::kDesignSize.width);
    return true;
}

void MainMenuBgLayer::DoMoveCarmre()
{
    Run(Parallel(ScaleTo(2, 1.5f), MoveTo(2, {0, 240})));
}
