#pragma once

/// The values of `m_nRunMode`. Any other value runs the game too.
enum RunMode : int {
    RunModeGame = 0,
    RunModeLevelEditor = 1,
    RunModeMapViewer = 2,
    RunModeGrowthTest = 3,
    RunModeSkeletonViewer = 4,
    RunModeColourShiftTest = 5,
    RunModeDailyAwardTest = 6,
    RunModeDialogueTest = 7,
    RunModeGiftCodeTest = 8
};

/// Values of `m_nStatPlace`: where the player was on leaving the app.
enum StatPlace : int {
    StatPlaceEnteringLevel = 2,
    StatPlaceLeavingFailure = 3,
    StatPlaceInLevel = 4,
    StatPlaceNone = 100
};

/// The values of `m_nLoadingType`: where the next loading screen leads.
enum LoadingType : int { LoadingTypeLevelOrMap = -1, LoadingTypeOwnGarden = 0, LoadingTypeFriendGarden = 1 };

/// The values of `m_nPendingScreen`: what the failure panel asks the map to open.
enum PendingScreen : int {
    PendingScreenNone = -1,
    PendingScreenSkyExpress = 1,
    PendingScreenFreeGifts = 2,
    PendingScreenTurntable = 3,
    PendingScreenGarden = 4
};

/// What one screen leaves for another during a run. None of it is saved.
struct Session {
    struct Spot {
        float x = 0.0f;
        float y = 0.0f;
    };

    int m_nRunMode = RunModeGame;
    /// The tests, the tools and the developer modes: a fault that the player's game would mend as it goes is reported
    /// as an error instead, so that they stop on it.
    bool m_bDeveloperRun = false;
    int m_nFirstLaunch = 0;     ///< 1 until the installation's first level has loaded.
    int m_nResumeGraceTime = 0; ///< A return to the foreground soon after this time is not reported as a resume.
    int m_nStatPlace = StatPlaceNone;

    // Into and out of a level
    int m_nLoadingType = LoadingTypeLevelOrMap;
    int m_nLoadingAnimIndex = 0;    ///< The movement that the loading screen played; the level plays the next.
    int m_nEnteredStage = 0;        ///< The level last started; winning it moves the current stage on.
    int m_nNewStarNum = 0;          ///< Stars just won, which the map flies to its counter.
    bool m_bAdGift = false;         ///< The gift box was opened: the level starts with extra moves or time.
    bool m_bGiftAdPlayed = false;   ///< The level panels' gift button started an advertisement.
    bool m_bGiftBoxGuideOn = false; ///< Lets the gift box show its guide.
    int m_nPendingScreen = PendingScreenNone;

    // Title screen, map and home overlay
    bool m_bTitleShown = false;
    int m_nTitleBackground = 0; ///< 1 leaves the title's backgrounds bare.
    int m_nTallMap = 1;
    int m_nRedLevel = 0; ///< The level whose cash envelope is being opened.
    bool m_bUpdatePromptPending = true;
    int m_nCurrentBigTaskScene = 0;
    int m_nScreenAnalytics = 0; ///< 1 makes the turntable report that it opened.
    Spot m_buildIslandPos;
    Spot m_skyArenaCounterPos;
};
