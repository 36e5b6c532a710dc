/*
 * Gathers the small services that the cash screens share: requests that hold their screen, reads
 * of the saved account and the WeChat data, and events for the Java side.
 */
#include "cash/common/CashServices.h"

#include "cash/common/CashKeys.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"

namespace cash {

void Send(engine::Node& screen, const std::string& message, net::ReplyHandler handler)
{
    net::Send(message, std::move(handler), engine::Hold(screen));
}

void DoRequestPlayID(engine::Node& screen, std::function<void(bool)> handler)
{
    Send(screen, net::messages::Login(net::messages::kNewPlayer),
         [handler = std::move(handler)](const net::Reply& reply) {
             const std::optional<int> id = reply.PlayerID();
             if (id) {
                 // The id is stored before the handler runs, so a handler may repeat at once the
                 // request that lacked it.
                 GameStatus().AdoptPlayerID(*id);
             }
             handler(id.has_value());
         });
}

bool HasPlayerID()
{
    return GameStatus().m_nPlayerID != Account::kNoPlayerID;
}

std::optional<float> TotalOf(const net::Reply& reply)
{
    const std::optional<float> total = reply["totalcash"].Float();
    // A negative total is treated like a missing one. NaN fails the comparison too and is dropped.
    return total && *total >= 0 ? total : std::nullopt;
}

bool IsBound()
{
    return keys::kBindWechatOpenID.Read() != 0;
}

std::string OpenID()
{
    return CJniCALLMgr::instance()->GetWechatData(WechatDataOpenID);
}

std::string Nickname()
{
    return CJniCALLMgr::instance()->GetWechatData(WechatDataNickname);
}

void ReportStep(CashStep step)
{
    CJniCALLMgr::instance()->SendWechatEvent(WechatEventCashStep, step);
}

void AskForInterstitial(InterstitialPlace place)
{
    constexpr int kLastStageWithoutAds = 5;
    // The limit itself is still spared: stage 5 asks for nothing, stage 6 does.
    if (GameStatus().GetReachStage() > kLastStageWithoutAds) {
        CJniCALLMgr::instance()->SendAdsEvent(AdsEventInterstitial, 0, place);
    }
}

} // namespace cash
