#pragma once

#include "map/home/HomePart.h"
#include "ui/NetworkWait.h"

namespace net {
class Reply;
}

/// The sign-in reward is opened by hand only with a fresh server time, so that the device's clock cannot earn it.
class HomeTimeRequest : public HomePart {
public:
    using HomePart::HomePart;

    /// Asks for the time under the loading overlay, and then opens the panel or shows the no-network notice.
    void OpenDailyAward();
    /// Only asks, and shows the overlay.
    void DoDailyRequestTime();

private:
    void TimeCallBack(const net::Reply& reply);

    ui::NetworkWait m_wait;
};
