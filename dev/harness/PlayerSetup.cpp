/*
 * Puts a player's progress, coins, lives and items into a wanted state by calling the game's own
 * status and save functions.
 */
#include "harness/PlayerSetup.h"

#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"

namespace dev {

void SetReachStage(int stage)
{
    CGameStatusMgr& status = GameStatus();
    status.SetReachStage(stage);
    status.SetCurSmallStage(status.ChangeToReachStage());
}

// Scores differ by level, 10001 for the first and 10012 for the twelfth. A `last` below 1 changes
// nothing.
void SetPlayedStages(int last)
{
    constexpr int kStars = 3, kScore = 10000, kAwarded = 1;
    CGameStatusMgr& status = GameStatus();
    for (int stage = 1; stage <= last; ++stage) {
        status.UpdateStageStarNum(stage, kStars);
        status.UpdateStageScore(stage, kScore + stage);
        status.UpdatePassStageAward(stage, kAwarded);
    }
}

void SetCoins(int coins)
{
    // Not through AddMoney, which would count the difference as spent.
    GameStatus().m_nMoney = coins;
    CUserDataMgr::SaveCurrentCoin(coins);
    GameStatus().UpdateData();
    GameStatus().LoginIfNeeded();
}

void SetLives(int lives)
{
    CGameStatusMgr& status = GameStatus();
    status.SaveCurrentHealth(lives);
    // Recovery is counted from now, whatever was saved before.
    status.SaveHealthRecoverTime(status.GetTime());
}

// AddItem takes a difference: going from 5 to 2 adds -3.
void SetItemCount(int id, int count)
{
    GameStatus().AddItem(id, count - GameStatus().GetItemNum(id));
}

} // namespace dev
