#pragma once

#include "level/LevelOwner.h"

/// Arms the boosters that are used during play, and handles the tap that sets off a special.
class Boosters : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The top bar's buttons: a booster, whose id is the tag, and the lock that stands there before.
    void menuUseItemCallback(engine::Node& button);
    void OpenSoonMenuCallBack();
    /// Spends the armed booster: on a row and a column or, for the free swap, on two cell indices.
    void HandleUseItem(int a, int b);
    /// `firstCell` is the one already chosen for a free swap, or `kNoCell`.
    void HandleNoUseItem(int firstCell);
    /// For a tap on the selected cell; true when it held a special.
    bool CheckAndBombSpecialElement(int cell);
    bool IsAlreadyHandleSpecialItem(int cell);

private:
    void ShowNeedUnlock();
    void Arm(int id);
    void ShowItemMask();
    void Disarm();
    void UseHammer(int row, int col);

    engine::Handle<engine::Node> m_pUseItemMenu;
    int m_nHammerUseNum = 0;
};
