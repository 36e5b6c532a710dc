/*
 * Asks the server for the time under a loading spinner, passes the answer to the game status and
 * ends the wait as finished or failed; the reward panel is opened by the callback given to that
 * wait.
 */
#include "map/home/HomeTimeRequest.h"

#include "core/CGameStatusMgr.h"
#include "map/home/GameUILayer.h"
#include "map/home/HomePopups.h"
#include "net/Backend.h"

void HomeTimeRequest::OpenDailyAward()
{
    DoDailyRequestTime();
    m_wait.Begin(m_home, ui::kNetworkSpinner,
                 [this] { m_home.Popups().ShowDailyAward(&GameUILayer::ReShowOverCallBack, HideForIcon); });
}

void HomeTimeRequest::DoDailyRequestTime()
{
    m_wait.KeepWaiting();
    net::RequestTime([this](const net::Reply& reply) { TimeCallBack(reply); }, engine::Hold(m_home));
    ui::ShowNetworkLoading(m_home, ui::kNetworkSpinner);
}

void HomeTimeRequest::TimeCallBack(const net::Reply& reply)
{
    if (const std::optional<int> time = reply.ServerTime()) {
        // Stored before the wait ends, so that whatever the end of the wait sets off already sees
        // the new time.
        GameStatus().TakeServerTime(*time);
        m_wait.Finish();
    } else {
        m_wait.Fail();
    }
}
