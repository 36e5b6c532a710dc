#pragma once

#include "data/records/Items.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

#include <vector>

/// A reward on the panel, with its own icon.
struct ShownAward {
    sItemOutInfo reward;
    engine::Handle<engine::Sprite> icon;

    /// Null for a reward that is not counted, and once the icon has gone.
    engine::Label* CountLabel() const;
    /// Shows the count after a video has multiplied it; coins then also fly in that number.
    void Multiply(int factor);
};

/// Sends the reward panel's icons to where their rewards went: coins to a counter, lives to the mailbox, and the rest
/// into thin air. All of it was stored before, except for a new player's unlimited lives.
class AwardCollection {
public:
    /// `onOver` runs when the longest flight ends; more than once if several end together.
    AwardCollection(engine::Node& panel, engine::Callback<> onOver);

    /// Adds the coin counter, which stays unseen until coins fly.
    void AddCounter();
    void Start(const std::vector<ShownAward>& awards, bool livesStartAtOnce);

private:
    void DoGetDiamondShow(const ShownAward& coins);
    void StartDiamondMove(const ShownAward& coins);
    void DelayMusicCallBack(engine::Node& coin, const ShownAward& coins, int left);
    void NotifyDiamondShow(engine::Node& coin, int carried);
    void NotifyDiamondShow1();
    void ShowGetItems(const ShownAward& award);
    void ShowGetLives(const ShownAward& lives);
    void StartUnlimitedLives(const ShownAward& lives);
    void AwardFlyToMailCallBack(engine::Node& icon);
    void ItemDispearCallBack();

    engine::Node& m_panel;
    engine::Callback<> m_onOver;
    engine::Handle<engine::Label> m_pCounterLabel;
    int m_nCounterPending = 0; ///< Coins that are in the balance but have not reached the counter.
    bool m_bCoinFlying = false;
    bool m_bMailFlying = false;
};
