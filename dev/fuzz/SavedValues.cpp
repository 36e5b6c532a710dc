// The input is a save, one "KEY VALUE" a line. It is loaded, and then used as the first screens would.
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "data/CConfigFileMgr.h"
#include "fuzz/Fuzzing.h"
#include "net/Reply.h"

void Fuzz(std::string_view input)
{
    while (!input.empty()) {
        const std::string_view line = TakeLine(input);
        if (const std::size_t space = line.find(' '); space != std::string_view::npos)
            engine::GetStore().SetString(line.substr(0, space), line.substr(space + 1));
    }

    CGameStatusMgr& status = GameStatus();
    CConfigFileMgr::instance()->LoadMailDataInfo();
    status.DoRequestTime();
    CUserDataMgr::LoadData();
    status.TimeCallBack({});
    status.RepairData();
    status.ChangeToReachStage();
    status.TickLives();
    status.UpdateAndCheckHealth();
    status.AddMoney(1);
    status.AddStage();
}
