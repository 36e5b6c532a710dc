#pragma once

#include "engine/scene/Node.h"

class PinkAwardLayer;
struct sItemOutInfo;

/// What a spin pays: the wheel's prize, and the gift of a node that the power has reached.
class TurntablePrizes {
public:
    explicit TurntablePrizes(PinkAwardLayer& screen);

    /// Credits the slot's prize at once and shows it until a tap. Cash closes the screen instead.
    void ShowAward(int slot, bool coinSpin);
    bool IsShown() const { return m_pPicture.IsChild(); }
    /// Takes the prize on show away; its node gift follows.
    void DoGetAwardShow();
    /// Shows and credits the prize of a spin whose wheel never stopped. False when none is owed.
    bool PayOwedPrize();
    /// Opens the gifts that are due, one after another.
    void PayOwedGifts();

private:
    void HandOverCash(const sItemOutInfo& prize);
    void AwardFlyToMailCallBack();
    void ShowAwardOverCallBack();
    void ShowGetNodeAwardGift(int node);
    void ShowAwardCallBack();

    PinkAwardLayer& m_screen;
    engine::Handle<engine::Node> m_pMailButton;
    engine::Handle<engine::Node> m_pPicture;
    int m_nLastPrize = 0;
    int m_nPaidNode = 0;
    bool m_bLeaving = false; ///< The picture is on its way out.
};
