/*
 * Fetches settings from the back-end and applies them to the advertisement placements and the two
 * version numbers. The reply comes back through OnlineParaCallBack, and a failed one leaves all
 * values as they were. For two placements the chosen network is also reported.
 */
#include "core/state/OnlineParameters.h"

#include "base/Random.h"
#include "core/CJniCALLMgr.h"
#include "engine/services/Clock.h"
#include "net/Backend.h"
#include "platform/Settings.h"

namespace {

void Update(AdPlacement& placement, const Json& values)
{
    // A missing or unusable number keeps the present value, so a partial reply is fine.
    placement.OrderType = values["OrderType"].Int().value_or(placement.OrderType);
    placement.Toutiao = values["Toutiao"].Int().value_or(placement.Toutiao);
    placement.Iqiyi = values["Iqiyi"].Int().value_or(placement.Iqiyi);
}

void Report(AdPlace place, const AdPlacement& placement)
{
    // ChooseNetwork treats any unknown order as the heavier network, so that case is filtered out
    // before reporting.
    const bool knownOrder =
        placement.OrderType == AdPlacement::kWeightedDraw || placement.OrderType == AdPlacement::kHeavierNetwork;
    if (knownOrder && Settings::instance()->UsesOnlineParameters()) {
        CJniCALLMgr::instance()->SendGooglePlayEvent(StoreEventAdNetwork, place, placement.ChooseNetwork());
    }
}

} // namespace

AdNetwork AdPlacement::ChooseNetwork() const
{
    if (OrderType != kWeightedDraw) {
        return Toutiao < Iqiyi ? AdNetworkIqiyi : AdNetworkToutiao;
    }
    Random().Reseed(static_cast<std::uint32_t>(engine::GetClock().WallSeconds()));
    const int draw = Random().Next();
    // The weights are the back-end's and may be anything.
    const std::int64_t modulus = std::int64_t{Toutiao} + Iqiyi + 1;
    // Weights 30 and 70 give a modulus of 101: remainders 0 to 30 pick the first network, 31 to
    // 100 the second. The test for at least 1 prevents a division by zero, and the 64-bit sum
    // cannot overflow.
    return modulus >= 1 && draw % modulus > Toutiao ? AdNetworkIqiyi : AdNetworkToutiao;
}

void OnlineParameters::RequestOnlinePara()
{
    // The callback holds a bare pointer, so this object must still exist when the reply arrives.
    net::Send(net::messages::GetConfig(), std::bind_front(&OnlineParameters::OnlineParaCallBack, this));
}

void OnlineParameters::OnlineParaCallBack(const net::Reply& reply)
{
    if (!reply.Succeeded()) {
        return;
    }
    const Json data = reply["data"].Embedded();
    if (data["Ads"].Text()) {
        TakePlacements(data["Ads"].Embedded());
    }
    if (const Json versions = data["LatestVersion"]; versions.IsObject()) {
        // Unlike a placement's values, a missing version number becomes 0 here.
        m_nStableVersion = versions["StableVersion"].Int().value_or(0);
        m_nCurrentVersion = versions["CurrentVersion"].Int().value_or(0);
    }
}

void OnlineParameters::TakePlacements(const Json& ads)
{
    Update(m_launchAd, ads["LaunchAd"]);
    Update(m_bannerAd, ads["BannerAd"]);
    Update(m_popupAd, ads["PopupAd"]);
    Update(m_videoAd, ads["VideoAd"]);
    // The other two are chosen anew for each advertisement.
    Report(AdPlaceLaunch, m_launchAd);
    Report(AdPlaceBanner, m_bannerAd);
}
