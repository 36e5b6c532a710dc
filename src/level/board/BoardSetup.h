#pragma once

#include "level/LevelOwner.h"

/// Turns the level's record into the board: cells, layers, tiles and furniture.
class BoardSetup : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Creates the level's rules.
    void InitController();
    void BoxesInit();

private:
    void AddCells();
    void AddGridTile(const BlankDes& cell);
    void AddLayerSprites(BlankDes& cell);
    void AddTransports();
    void AddWalls();
    void AddColorsInPlay();
};
