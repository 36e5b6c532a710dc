#pragma once

#include "platform/JavaEvents.h"

class Json;
namespace net {
class Reply;
}

/// How one kind of advertisement is shared between the two networks.
struct AdPlacement {
    static constexpr int kWeightedDraw = 0;
    static constexpr int kHeavierNetwork = 1;

    int OrderType = kHeavierNetwork;
    int Toutiao = 10;
    int Iqiyi = 5;

    /// Any order type but kWeightedDraw takes the heavier network.
    AdNetwork ChooseNetwork() const;
};

/// What the back-end may steer on the other store channels. Nothing of it is stored.
class OnlineParameters {
public:
    void RequestOnlinePara();
    void OnlineParaCallBack(const net::Reply& reply);

    AdPlacement m_launchAd;
    AdPlacement m_bannerAd;
    AdPlacement m_popupAd;
    AdPlacement m_videoAd;
    int m_nStableVersion = kUnknownVersion;
    int m_nCurrentVersion = kUnknownVersion;

private:
    void TakePlacements(const Json& ads);
};
