#pragma once

#include "level/LevelOwner.h"
#include "level/board/ConveyorPath.h"

/// Draws what does not move of a conveyor: its track and its portals.
class ConveyorArt : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void ShowMoveRiverPath(const std::vector<int>& cells);

private:
    ConveyorPath Path() const { return {Board().GetYLineNum()}; }
    void AddMovePathShowForRiverPathBlank(int cell, int prev, int next);
    void AddPathEnd(int cell, int neighbour);
    engine::Sprite& AddLight(int cell, int piece);
};
