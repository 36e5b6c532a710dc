#pragma once

#include "level/LevelOwner.h"

#include <vector>

/// Shows a reshuffle: the sprites stay in their cells and change their pictures.
class ReshuffleView : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void ReshowElements(const std::vector<int>& cells);

private:
    void AddNewElement(BlankDes& cell);
    void ShowNoMoveSteps();
    /// Dresses the cell's sprite for its new content, at the moment it is smallest.
    void callback2(int index);
};
