/*
 * Plays a picture story on a scaled page, one picture at a time, then offers a button that leads
 * to the map. The frame timer and a tap both go through ProcessTimeSheduler, which moves m_nFrame
 * on. ShowStoryStep then shows that picture, turns the page or offers the start button.
 * InitActionData has to run before the first step, because ShowStoryStep reads the page with at(),
 * which throws for a page that is not in the map.
 */
#include "map/chapter/StoryLayer.h"

#include <fmt/core.h>

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "map/chapter/BigSelectStageLayer.h"
#include "map/chapter/MapStory.h"
#include "platform/JavaEvents.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 2;
constexpr float kFadeSeconds = 0.3f;
constexpr int kTagStartMenu = 1000001;
// Shared by After and StopTimer, so a tap can cancel the wait that the last picture started.
constexpr const char* kFrameTimer = "ProcessTimeSheduler";
/// Kept clear below the page for the tap hint and the start button.
constexpr float kHintStrip = 80;

/// The page fills the design area but for the strip, which a tall window has to spare below it.
float PageScale()
{
    // With the origin at 0 the page gives up 80 units of its height; from an origin of 80 upwards
    // it keeps its full size.
    const float room = ui::Origin().y + ui::kDesignSize.height - kHintStrip;
    return std::min(1.0f, room / ui::kDesignSize.height);
}

/// The lower edge of the page, which hangs from the top of the design area.
float PageBottom()
{
    // A shrunken page ends at exactly 80, a full-size one at the origin.
    return ui::Origin().y + ui::kDesignSize.height * (1 - PageScale());
}

/// In the strip below the page, close under it.
Vec2 HintPlace()
{
    // A page bottom of 80 puts the hint at 40, and one of 200 puts it at 160.
    return {ui::ScreenCenter().x, std::max(PageBottom() / 2, PageBottom() - kHintStrip / 2)};
}

std::vector<StoryFrameInfo> PageOf(int page, std::initializer_list<Vec2> places)
{
    std::vector<StoryFrameInfo> frames;
    for (const Vec2 place : places) {
        // Pictures and sounds are numbered from 1, while m_nFrame counts from 0.
        const std::size_t number = frames.size() + 1;
        frames.push_back({fmt::format("Story/ZumboStory_Page{}_{}.png", page, number), kFrameSeconds, place,
                          fmt::format("sound/New/StorySound_Page{}_{}.mp3", page, number)});
    }
    return frames;
}

} // namespace

Ref<Scene> StoryLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    ui::Open<StoryLayer>(*scene, 5);
    return scene;
}

bool StoryLayer::init()
{
    Random().Reseed(static_cast<std::uint32_t>(GameStatus().GetLocalTime()));
    ReportFirstLaunchStep(LaunchStepStoryOpened);
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventStoryOpen);
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventTotal, DozaTotalStage, 1);

    Node& page = Add<ColorLayer>(colors::kBlack).Add<Node>();
    const float scale = PageScale();
    // Moves the page right by half the width it loses in scaling, which keeps it centred.
    page.At(ui::Origin().x + ui::kDesignSize.width / 2 * (1 - scale), PageBottom()).Scaled(scale);
    m_pPageLayer = page;
    InitActionData();
    OnTouch({.ended = [this] {
        if (m_bTapEnabled)
            ProcessTimeSheduler();
    }});
    After(0.3f, "DelayLoadSheduler", [this] { DelayLoadSheduler(); });
    return true;
}

void StoryLayer::InitActionData()
{
    m_mapPages[1] = PageOf(1, {{320, 800}, {320, 521}, {147, 205}, {431, 205}});
    m_mapPages[2] = PageOf(2, {{215, 780}, {507, 780}, {160, 483}, {439, 483}, {320, 184}});
}

void StoryLayer::DelayLoadSheduler()
{
    m_bTapEnabled = true;
    ShowStoryStep(m_nPage, m_nFrame);
    m_pTapHint = ui::AddSprite(*this, "Story/ZumboStory_TapToContinue.png", HintPlace(), 101)
                     .Run(Forever(Sequence(FadeTo(1, 50), FadeTo(1, 255))));
}

void StoryLayer::ProcessTimeSheduler()
{
    // After a tap the old wait would still be running and would skip ahead a second time.
    StopTimer(kFrameTimer);
    ShowStoryStep(m_nPage, ++m_nFrame);
}

void StoryLayer::ShowStoryStep(int page, int frame)
{
    const std::vector<StoryFrameInfo>& frames = m_mapPages.at(page);
    // Page 1 has four pictures, so frame 4 falls through to the page turn, and frame 5 on page 2
    // falls through to the start button.
    if (frame < std::ssize(frames)) {
        const StoryFrameInfo& info = frames[static_cast<std::size_t>(frame)];
        ui::AddSprite(*m_pPageLayer, info.image, info.position, 100 - frame).Faded(0).Run(FadeIn(kFadeSeconds));
        ui::PlaySound(info.sound);
        // Waits 2.3 seconds, fade included. The last picture starts this wait too, so it stays up
        // as long as the others before the page turns.
        After(info.seconds + kFadeSeconds, kFrameTimer, [this] { ProcessTimeSheduler(); });
    } else if (m_mapPages.contains(page + 1)) {
        TurnPage();
    } else {
        OfferStart();
    }
}

void StoryLayer::TurnPage()
{
    m_pPageLayer->RemoveAllChildren();
    ReportFirstLaunchStep(LaunchStepStoryPage);
    m_nFrame = 0;
    ShowStoryStep(++m_nPage, m_nFrame);
}

void StoryLayer::OfferStart()
{
    // A further tap would step past the end again and add a second start button.
    m_bTapEnabled = false;
    m_pTapHint.Remove();
    ui::AddButton(*this, {.pictures = "Story/ZumboStory_Start", .at = HintPlace(), .z = 1001, .menuTag = kTagStartMenu},
                  [this] { GoChallengeCallback(); });
}

void StoryLayer::GoChallengeCallback()
{
    ui::PlayClick();
    ReportFirstLaunchStep(LaunchStepStoryLeft);
    ReplaceScene(BigSelectStageLayer::createScene(), {1, colors::kWhite});
}
