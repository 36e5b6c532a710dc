#pragma once

#include "map/chapter/MapPart.h"

/// Ways from the map to other screens that no button or timer is bound to.
class MapSideDoors : public MapPart {
public:
    using MapPart::MapPart;

    void menuSettingCallback(engine::Node& sender);
    void menuBackCallback(engine::Node& sender);
    void menuAddMoneyCallback();
    void menuGotoGardenCallback();
    void PlayGoBackCallBack();
    void DelayDetectDailyCallBack();
    void FeedBackCallBack();
    void RateCallBack();
    /// Shows the super-bonus box while the gift flag is clear, and takes it away once that is set.
    void TimeSheduler();

private:
    void DelaySettingCallBack();
    void AddBonusBox();
    void menuVedioCallback(engine::Node& sender);
    void DelayVedioCallBack();
};
