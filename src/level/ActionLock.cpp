#include "level/ActionLock.h"

#include "rules/GameRulesInferface.h"

void ActionLock::Take()
{
    LevelState& state = State();
    ++state.m_nActionLockCount;
    state.m_bInAction = true;
    state.m_bCanOperate = false;
}

void ActionLock::Release()
{
    LevelState& state = State();
    if (--state.m_nActionLockCount > 0)
        return;
    Rules().CheckErase();
    state.m_bInAction = false;
    state.m_bCanOperate = true;
    state.m_nActionLockCount = 0;
}

void ActionLock::PauseControl(bool pause)
{
    if (pause)
        Take();
    else
        Release();
}
