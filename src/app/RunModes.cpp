/*
 * Keeps one table of run modes and answers from it which title, window, design size and start
 * function a mode number gets. FindRunMode looks up an entry, WindowSizeFor sizes the window from
 * it, and StartRunMode sets up the director and the playing area's origin before it calls the
 * entry's start function. A start function loads the data its mode needs, if any, and then opens
 * the first scene.
 */
#include "app/RunModes.h"

#include <algorithm>
#include <cmath>

#include "app/DesignResolution.h"
#include "app/DeveloperScenes.h"
#include "app/GameStartup.h"
#include "base/CGameRunningDataMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/state/Session.h"
#include "data/CConfigFileMgr.h"
#include "ui/Screen.h"

using engine::Size;
using ui::kDesignSize;

namespace {

void StartGrowthTest()
{
    CConfigFileMgr::instance()->LoadGrowingSpritesInfo();
    routes::GoToGrowthTest();
}

// These two hand out rewards, which must add to the player's save and not to an empty state.

void StartDailyAwardTest()
{
    CUserDataMgr::LoadData();
    routes::GoToDailyAwardTest();
}

void StartGiftCodeTest()
{
    // Some gifts stamp the save with the game clock, which would otherwise show the time since the computer started.
    GameStatus().DoRequestTime();
    CUserDataMgr::LoadData();
    routes::GoToGiftCodeTest();
}

// Entries are found by their mode field and not by position, so their order is free except for the
// first: FindRunMode falls back on it, so the game must stay at the top.
constexpr RunModeInfo kRunModes[] = {
    {.mode = RunModeGame, .start = StartGame},
    {.mode = RunModeLevelEditor,
     .title = "Glimmix Editor",
     .window = Size{1600, 800},
     .design = Size{1920, 960},
     .sandboxed = true,
     .start = [] { routes::GoToLevelEditor(); }},
    {.mode = RunModeMapViewer,
     .title = "Are you kidding me? Perfect Editor?",
     .window = Size{840, 960},
     .design = Size{840, 960},
     .start = [] { routes::GoToMapViewer(); }},
    {.mode = RunModeGrowthTest, .design = kDesignSize, .start = StartGrowthTest},
    {.mode = RunModeSkeletonViewer,
     .title = "Skeleton Reviewer",
     .window = kDesignSize,
     .design = kDesignSize,
     .start = [] { routes::GoToSkeletonViewer(0); }},
    {.mode = RunModeColourShiftTest, .design = kDesignSize, .start = [] { routes::GoToSkeletonViewer(1); }},
    {.mode = RunModeDailyAwardTest, .start = StartDailyAwardTest},
    {.mode = RunModeDialogueTest, .design = kDesignSize, .start = [] { routes::GoToDialogueTest(); }},
    {.mode = RunModeGiftCodeTest,
     .title = "Code Check",
     .window = kDesignSize,
     .design = kDesignSize,
     .start = StartGiftCodeTest},
};

// Rounds each side on its own and keeps at least one pixel: 1600 x 800 at 0.5 gives 800 x 400, and
// a scale of 0 gives 1 x 1.
Size InWholePixels(Size size, float scale)
{
    return {std::max(std::round(size.width * scale), 1.0f), std::max(std::round(size.height * scale), 1.0f)};
}

} // namespace

const RunModeInfo& FindRunMode(int mode)
{
    // The reference handed out points into the static table, so callers may keep it.
    const auto* found = std::ranges::find(kRunModes, mode, &RunModeInfo::mode);
    return found == std::end(kRunModes) ? kRunModes[0] : *found;
}

Size WindowSizeFor(const RunModeInfo& mode, const EditorConfig& editor)
{
    // A mode with a window of its own follows the editor scale; the others take the configured
    // window size and the play scale.
    if (mode.window)
        return InWholePixels(*mode.window, editor.EditorScale);
    return InWholePixels({editor.WindowWidth, editor.WindowHeight}, editor.PlayScale);
}

void StartRunMode(const RunModeInfo& mode)
{
    engine::Director& director = engine::Director::Current();
    const ScreenFit fit =
        mode.design ? ScreenFit{engine::ResolutionPolicy::ShowAll, {}} : FitPlayingArea(director.FrameSize());
    // Resolution and origin are set before start is called, because start creates the scene.
    director.SetDesignResolution(mode.design.value_or(kDesignSize), fit.policy);
    CGameRunningDataMgr::instance()->setOrigin(fit.origin.x, fit.origin.y);
    mode.start();
}
