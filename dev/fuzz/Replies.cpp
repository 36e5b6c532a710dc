// The input is the body of a reply, plain or scrambled. Every handler of the game's state gets it.
#include "core/CGameStatusMgr.h"
#include "fuzz/Fuzzing.h"
#include "net/Reply.h"

void Fuzz(std::string_view input)
{
    CGameStatusMgr& status = GameStatus();
    for (const net::Reply& reply : {net::Reply::FromPlain(input), net::Reply::FromScrambled(std::string(input))}) {
        status.TimeCallBack(reply);
        status.PlayerIDCallBack(reply);
        status.UpdateCallBack(reply);
        status.ReloginOkCallBack(reply);
        status.GetCashLevelCallBack(reply);
        status.TotalCashCallBack(reply);
        status.ReGetCashCallBack(reply);
        status.GetCashRecordsCallBack(reply);
        status.OnlineParaCallBack(reply);
    }
    status.m_videoAd.ChooseNetwork();
    status.UpdateCashAllData();
    status.TickLives();
}
