/*
 * Opens the cash screens for a script, each in the states its arguments describe. The openers
 * write balances, records or status into the game's saved state first where the screen is to show
 * them, then open the screen on top and call its methods for what remains. The table at the end
 * ties each screen's name to sample arguments and its opener.
 */
#include "cash/FreeGetMoneyLayer.h"
#include "cash/GetCashListLayer.h"
#include "cash/code/CodeCheckLayer.h"
#include "cash/common/CashKeys.h"
#include "cash/wallet/GetCashRecordLayer.h"
#include "cash/wechat/CashRecordLayer.h"
#include "cash/wechat/WeChatGetMoneyLayer.h"
#include "core/CGameStatusMgr.h"
#include "drive/Screens.h"
#include "ui/Screen.h"

#include <fmt/core.h>

namespace {

using drive::Arguments;
using drive::OpenOnTop;
using drive::Session;

// Amounts come in whole cents: 888 becomes 8.88. The cast comes before the division, which would
// otherwise drop the cents.
float Yuan(Arguments& arguments)
{
    return static_cast<float>(arguments.Int()) / 100;
}

/// [cents BALANCE], which the back-end is told too
void SetBalance(Arguments& arguments)
{
    if (arguments.Accept("cents")) {
        GameStatus().SaveCashValue(Yuan(arguments));
        GameStatus().UpdateCashValueAndLevelData();
    }
}

/// result LEVEL | KIND CENTS [videos]
void OpenEnvelope(Session&, Arguments& arguments)
{
    FreeGetMoneyLayer& panel = OpenOnTop<FreeGetMoneyLayer>();
    if (arguments.Accept("result")) {
        // The level goes into the game status because the request below takes no argument.
        GameStatus().m_nRedLevel = arguments.Int();
        panel.DoRequestLevelMoney();
        return;
    }
    // The kind is read in its own statement because C++ does not fix the order in which a call's
    // arguments are evaluated; inside the call, the kind and the cents could change places.
    const int kind = arguments.Int();
    panel.ShowContent(kind, Yuan(arguments));
    if (arguments.Accept("videos")) {
        panel.ShowDailyVideos();
    }
}

/// [cents BALANCE] [notice CODE]
void OpenCashList(Session&, Arguments& arguments)
{
    SetBalance(arguments);
    GetCashListLayer& list = OpenOnTop<GetCashListLayer>();
    if (arguments.Accept("notice")) {
        // The code is read while the callback is being made, not when it runs, so the callback
        // does not depend on the arguments still existing.
        list.After(0, "notice", [&list, code = arguments.Int()] { list.ShowNotice(code); });
    }
}

/// [STATUS]...: a made-up record for each
void OpenRecords(Session&, Arguments& arguments)
{
    // Records are added to those the status already holds. The day in each is its place in the
    // list, so the first one put into an empty list gets day 01 and the next day 02.
    std::vector<CashRecordsData>& records = GameStatus().m_vCashRecords;
    while (!arguments.IsEmpty()) {
        records.push_back({fmt::format("2024-03-{:02} 09:41:00", records.size() + 1), 100, arguments.Int()});
    }
    OpenOnTop<GetCashRecordLayer>();
}

/// [cents BALANCE] [videos]
void OpenWeChatScreen(Session&, Arguments& arguments)
{
    SetBalance(arguments);
    WeChatGetMoneyLayer& screen = OpenOnTop<WeChatGetMoneyLayer>();
    if (arguments.Accept("videos")) {
        screen.ShowDailyVideos();
    }
}

/// [STATE] of the first degree
void OpenStatusPage(Session&, Arguments& arguments)
{
    // Without a word the stored state is left alone, and the page shows whatever was there.
    if (!arguments.IsEmpty()) {
        keys::kCashDegree(1).Write(arguments.Int());
    }
    OpenOnTop<CashRecordLayer>();
}

const drive::Screens kScreens{
    {"FreeGetMoneyLayer",
     {"1 25", "2 27", "3 30", "4 50", "5 35", "6 888", "7 20", "7 20 videos", "result 3"},
     OpenEnvelope},
    {"GetCashListLayer", {"", "cents 888", "notice 1"}, OpenCashList},
    {"GetCashRecordLayer", {"", "4 1 2 4 5"}, OpenRecords},
    {"WeChatGetMoneyLayer", {"", "cents 888", "videos"}, OpenWeChatScreen},
    {"CashRecordLayer", {"", "1", "2", "-1"}, OpenStatusPage},
    {"CodeCheckLayer", {""}, [](Session&, Arguments&) { OpenOnTop<CodeCheckLayer>(); }},
};

} // namespace
