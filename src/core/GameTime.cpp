/*
 * Answers time queries from the game state's clock, so spans and day counts share one now.
 */
#include "core/GameTime.h"

#include "base/CGamePublic.h"
#include "core/CGameStatusMgr.h"

int GameTime()
{
    return GameStatus().GetTime();
}

std::int64_t SecondsSince(int time)
{
    return std::int64_t{GameTime()} - time;
}

int DaysSince(int time)
{
    return CGamePublic::CaculateTwoTimeDifDayInt(time, GameTime());
}
