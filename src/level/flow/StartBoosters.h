#pragma once

#include "level/LevelOwner.h"

#include <vector>

/// The way from the target board to the first move, with the boosters chosen for it; and the gifts that follow a
/// victory.
class StartBoosters : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void CheckAndHandleItems();
    /// Turns lone plain elements into specials of these kinds, as far as there is room.
    void PlaceSpecials(const std::vector<int>& kinds);

    /// Each is true when it has opened a gift, whose panel goes on to the victory.
    bool CheckAndHandleNeedOpenItem();
    bool CheckAndHandleFreshManAward();
    /// Opens whichever gift is due, or else the victory panel.
    void OpenCheck();

    /// Another way to give a special: a spark flies from the node to a lone element.
    void StartReleaseParticleCallBack(const engine::Node& from, int kind);

private:
    void PresentBoosters();
    void ItemHandleScheduler();
    void HandleAddSpecialItems();
    /// The gift of moves, the buff cards and the tutorial, each if it is due.
    void MakeOffers(float tutorialDelay);
    void DoAddAdsStep();
    void Transform(BlankDes& cell, int kind);
};
