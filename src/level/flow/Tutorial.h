#pragma once

#include "level/LevelOwner.h"

#include <vector>

/// The tutorial of a stage.
class Tutorial : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    bool CheckSomePosCanClickInGuide(int cell);
    bool CheckTwoElementCanChangeInGuide(int from, int to);
    void GetGuidePos(std::vector<int>& cells);
    /// Whether a tutorial runs and its current step asks for a swap.
    bool IsOnSwapStep() const;
    /// The cell that the running tutorial wants the energy bar's award on, or `kNoCell`.
    int PowerAwardCell() const;
    /// Shows the current step if it has been waiting for the award.
    void OnPowerAwardLanded();
    void OverGuideStep(bool slow);
};
