#pragma once

#include "map/home/HomePart.h"

/// The tips that say why an icon does not open yet.
enum UnlockTip : int {
    UnlockTipHonours = 1,
    UnlockTipSkyExpress,
    UnlockTipDailyAward,
    UnlockTipGreenHouse,
    UnlockTipTurntable,
    UnlockTipPlayGround,
    UnlockTipRedPackge,
};

/// What a tap on each feature icon opens, counts and reports.
class HomeIconTaps : public HomePart {
public:
    using HomePart::HomePart;

    void RedPackgeCallBack();
    void MailCallBack();
    void SkyExpressCallBack();
    void DailyCallBack();
    void ZeluCallBack();
    void DailyVideoCallBack();
    void AnnorCallBack();
    void GreenHouseCallBack();
    void PinkCallBack();

    void RemoveAdsCallBack();
    void PigCallBack();
    void SkyArenaCallBack();
    void LightStarCallBack();
    void PlayGroundCallBack();

    /// Shows an UnlockTip until the next touch; any other number shows nothing.
    void ShowNeedUnlock(int type);

    /// Counts a click and sends its analytics event.
    static void Report(int click, int event);

private:
    /// Plays the click, and shows the tip if the feature is not open.
    bool ClickOpens(bool open, UnlockTip tip);
    bool ClickOpensFrom(int stage, UnlockTip tip);
};
