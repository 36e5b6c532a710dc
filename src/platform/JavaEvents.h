#pragma once

// The event ids and answers that the game and the Java side agree on. All are plain enumerations, since they travel
// as integers. A comment gives the arguments (a, b, c) where they carry anything.

/// First argument of CJniCALLMgr::SendAdsEvent.
enum AdsEvent : int {
    AdsEventBannerState = 0,  ///< a: BannerState
    AdsEventInterstitial = 1, ///< b: InterstitialPlace
    AdsEventExitDialog = 2,
    AdsEventOpenWebPage = 3,
    AdsEventMoreGames = 4,
    AdsEventRateGame = 5,
    AdsEventPlayRewardedVideo = 6,
    AdsEventNativeAdQuery = 7, ///< answers 0 when a native ad is there
    AdsEventNativeAd = 8,      ///< a: NativeAdState
    AdsEventIconAd = 9,
    AdsEventStartPurchase = 10, ///< a: product index
    AdsEventPollPurchase = 11,  ///< answers a PurchaseAnswer
    AdsEventLegalPage = 11,     ///< a: LegalPage; the same id, told apart by there being no open purchase
    AdsEventLevelReport = 12,
    AdsEventGardenEnter = 13,
    AdsEventDeviceNumber = 15, ///< answers a number for the cash record page
    AdsEventFeedback = 18,
    AdsEventVideoReady = 20, ///< answers kVideoReady or anything else
    AdsEventPollVideo = 21,  ///< b: VideoPoll; answers a VideoAnswer
    AdsEventStoryOpen = 22,
    AdsEventGiftInterstitial = 30,
    AdsEventPauseOpen = 50,
    AdsEventLevelLeave = 51,
    AdsEventLevelStage = 55,   ///< a: LevelStageReport; b: level
    AdsEventVictoryShown = 57, ///< 1, level
    AdsEventLevelFail = 58,    ///< 1, level
    AdsEventGiftAdQuery = 60,  ///< answers 0 when a gift ad is there
    AdsEventGiftAdPlay = 61,
    AdsEventGiftAdReport = 64,
    AdsEventStartUpdate = 1000,
    AdsEventPollUpdate = 1001, ///< a: UpdatePoll
    AdsEventInstalledVersion = 1002,
    AdsEventSafeBorder = 200030,
    AdsEventLevelEnter = 200031,
    AdsEventSkyBonusCheck = 200032, ///< answers 0 when the sky bonus may be offered
    AdsEventPrivacyAgreed = 300001,
    AdsEventSplashPending = 300002, ///< answers 0 once the Java side's splash is over
    AdsEventSplashDone = 300003,
    AdsEventDelayedAd = 400001,
    AdsEventLevelStartAd = 400002,
    AdsEventVictoryAd = 400003,
    AdsEventChannelLaunchSource = 500001, ///< answers 1 when launched from the channel's game centre
    AdsEventOpenChannelCentre = 500002,
};

enum BannerState : int { BannerHidden = 0, BannerShown = 1 };
enum NativeAdState : int { NativeAdShow = 0, NativeAdHide = 1 };
enum LegalPage : int { LegalPageAgreement = 0, LegalPagePrivacy = 1 };
enum LevelStageReport : int { LevelStageStarted = 0, LevelStageEnded = 1, LevelStageFailed = 2 };
enum UpdatePoll : int { UpdatePollPermission = 0, UpdatePollProgress = 1 };
enum PermissionAnswer : int { PermissionGranted = 0, PermissionRefused = 1, PermissionUndecided = 2 };
enum PurchaseAnswer : int { PurchasePaid = 0, PurchaseFailed = 1, PurchasePending = 2 };

enum InterstitialPlace : int {
    InterstitialGeneric = 0,
    InterstitialEnvelopeGiveUp = 1,
    InterstitialEnvelopeGiveUpSecond = 2,
    InterstitialPause = 3,
    InterstitialRewardClose = 8,
    InterstitialTurntable = 9,
    InterstitialGarden = 10,
    InterstitialFreeGift = 11,
};

/// The bridge counts a finished video itself, unless the poller reports it together with the cash it paid.
enum VideoPoll : int { VideoPollCounted = 0, VideoPollForCash = 1 };

enum VideoAnswer : int {
    VideoFailed = -1,
    VideoFinished = 0, ///< given once per video
    VideoPlaying = 1,
    VideoClosed = 2, ///< every later poll of a finished video
};

inline constexpr int kVideoReady = 0;
inline constexpr int kVideoNotReady = 1;
inline constexpr int kUnknownVersion = -1;

/// First argument of CJniCALLMgr::SendFireBaseEvent, the first analytics channel.
enum FireBaseEvent : int {
    FireBaseEventPurchase = 1,
    FireBaseEventItemUsed = 2,
    FireBaseEventCoinsSpent = 3,
    FireBaseEventUnlockPaid = 4,
    FireBaseEventCoinsGained = 5,
    FireBaseEventItemGained = 6,
    FireBaseEventPurchaseDetail = 7,
    FireBaseEventVideoReward = 8,
    FireBaseEventFirstOncePerInstall = 9, ///< 9 to 30 are the funnel of the first levels
    FireBaseEventLastOncePerInstall = 30,
    FireBaseEventLivesOpened = 32,
    FireBaseEventShopOpened = 33,
    FireBaseEventListOpened = 34,
    FireBaseEventTurntableOpened = 36,
    FireBaseEventPlayerState = 37,
    FireBaseEventLives = 38,
    FireBaseEventHonourGo = 39,
    FireBaseEventRetryWithoutLives = 42,
    FireBaseEventBoosterBought = 46,
    FireBaseEventRefillBought = 47,
    FireBaseEventShopPurchase = 48,
    FireBaseEventDailyAward = 49,
    FireBaseEventTurntable = 50,
    FireBaseEventLevelResult = 51,
    FireBaseEventPortal = 52,
    FireBaseEventStartItems = 53,
    FireBaseEventItemUsedInLevel = 54,
    FireBaseEventItemBoughtInLevel = 55,
    FireBaseEventRepeatedFailure = 56,
    FireBaseEventFailureItem = 57,
    FireBaseEventStartItemsResult = 58,
    FireBaseEventGameSpeed = 59,
    FireBaseEventGiftPack = 60,
    FireBaseEventBackground = 61,
    FireBaseEventForeground = 62,
    FireBaseEventWelcomeBack = 63,
    FireBaseEventLightSkyWon = 80,
    FireBaseEventSkyArenaWon = 81,
    FireBaseEventLastOfMainGame = 99, ///< ids up to here are sent only from the main levels
    FireBaseEventLevelStartPanel = 102,
    FireBaseEventHonoursIcon = 103,
    FireBaseEventMailIcon = 104,
    FireBaseEventTurntableIcon = 105,
    FireBaseEventPiggyIcon = 106,
    FireBaseEventNewPlayerIcon = 107,
    FireBaseEventOfferIcon = 108,
    FireBaseEventBigSaleIcon = 109,
    FireBaseEventRemoveAdsIcon = 110,
    FireBaseEventSpeedBase = 112, ///< + the index of the speed
    FireBaseEventStory = 116,
    FireBaseEventBoosterUse = 140, ///< alone, and + the booster's id
    FireBaseEventRefill = 145,     ///< alone for lives, + the number of continues for a continue
    FireBaseEventManyContinues = 150,
    FireBaseEventBoosterBuy = 151, ///< alone, and + the booster's id
    FireBaseEventTurntablePurchase = 159,
    FireBaseEventCoinOfferPaid = 166,
    FireBaseEventPackOfferPaid = 167,
    FireBaseEventWelcomePackPaid = 168,
    FireBaseEventOfferPaid = 169,
    FireBaseEventBigSalePaid = 170,
    FireBaseEventPiggyPaid = 171,
    FireBaseEventShopVideo = 172,
    FireBaseEventLightSkyProgress = 175, ///< + the index of the level won; alone once all are
    FireBaseEventSkyArenaFinished = 186,
    FireBaseEventSkyArenaMilestone = 187,
    FireBaseEventLaunchFunnel = 1001, ///< a: LaunchStep; b: 1
    FireBaseEventVideoOffer = 10000,  ///< a: place
    FireBaseEventResumed = 10001,
    FireBaseEventVideoStarted = 10002, ///< a: place
};

/// The first argument of FireBaseEventLevelResult.
enum LevelResultReport : int {
    LevelResultFirstTry = 0, ///< the first move of a level never tried before
    LevelResultStarted = 1,  ///< the first move of any attempt
    LevelResultWon = 2,
    LevelResultFailed = 3,
    LevelResultNearlyWon = 4, ///< besides LevelResultFailed, when the targets were nearly met
    LevelResultLeftApp = 5,
};

/// The first argument of FireBaseEventStartItemsResult.
enum StartItemsResult : int { StartItemsLost = 0, StartItemsWon = 1 };

/// The first argument of FireBaseEventLives.
enum LivesReport : int {
    LivesLeftUnlimited = 0, ///< on leaving the app with unlimited lives running
    LivesOpened = 1,
    LivesNoneLeft = 2,
    LivesRefilled = 3, ///< bought, or refilled on the lives panel
    LifeLost = 4,
};

/// The first argument of FireBaseEventDailyAward.
enum DailyAwardReport : int { DailyAwardGranted = 0, DailyAwardStreakLost = 1, DailyAwardIconTapped = 2 };

enum LaunchStep : int {
    LaunchStepSplash = 0,
    LaunchStepStoryOpened = 1,
    LaunchStepStoryPage = 2,
    LaunchStepStoryLeft = 3,
    LaunchStepMapStoryShown = 4,
    LaunchStepMapStoryEnded = 5,
    LaunchStepPlayPressed = 6,
    LaunchStepLoading = 7,
    LaunchStepFirstLaunch = 8,
};

/// First argument of CJniCALLMgr::SendDozaEvent, the second analytics channel.
enum DozaEvent : int {
    DozaEventCashGained = 10,   ///< source, cents
    DozaEventWechatBound = 11,  ///< degree, cents
    DozaEventCoinsGained = 12,  ///< source, amount, balance
    DozaEventCoinsSpent = 13,   ///< purpose, amount, balance
    DozaEventItemGained = 14,   ///< source, item index
    DozaEventBoosterUsed = 15,  ///< item index, level
    DozaEventTotal = 30,        ///< DozaTotal, value
    DozaEventVideoStarted = 40, ///< 1, place
};

enum DozaTotal : int {
    DozaTotalStage = 1,
    DozaTotalMoney = 2,
    DozaTotalCash = 3,
    DozaTotalVideos = 4,
    DozaTotalPaidOut = 5,
};

/// First argument of CJniCALLMgr::SendWechatEvent.
enum WechatEvent : int {
    WechatEventStartLogin = 0,
    WechatEventCashStep = 100, ///< a: CashStep
};

enum CashStep : int {
    CashStepScreenBuilt = 1,
    CashStepWithdrawChecked = 2,
    CashStepBindStarted = 3,
    CashStepNotBound = 4,
    CashStepWithdrawAccepted = 5,
    CashStepOrderPaid = 6,
    CashStepSameDay = 7,
    CashStepDegreePaid = 8,
    CashStepDegreeInProcess = 9,
    CashStepBound = 10,
    CashStepEnvelopeRequested = 11,
    CashStepEnvelopeAccepted = 12,
};

/// Argument of CJniCALLMgr::GetWechatData.
enum WechatData : int { WechatDataOpenID = 0, WechatDataNickname = 1, WechatDataAvatar = 2 };

/// First argument of CJniCALLMgr::SendGooglePlayEvent, the store channel.
enum StoreEvent : int {
    StoreEventAdNetwork = 1000, ///< AdPlace, AdNetwork
};

enum AdPlace : int { AdPlaceBanner = 0, AdPlacePopup = 1, AdPlaceVideo = 6, AdPlaceLaunch = 100 };
enum AdNetwork : int { AdNetworkToutiao = 0, AdNetworkIqiyi = 1 };
