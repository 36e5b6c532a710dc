#pragma once

#include "level/LevelOwner.h"

inline constexpr const char* kMagicWandAnimation = "GameLayer/actions/BoosterMagicWand.ExportJson";

/// The ids that follow `BoosterMagicWand`, the hammer. The top bar has no button for them.
enum SpareBoosterId : int {
    BoosterRandomSpecial = 5,
    BoosterReshuffle = 6,
    BoosterFreeSwap = 7,
    BoosterBombClear = 8,
    BoosterFuse = 9,
};

/// What each booster does to the board once it has been spent.
class BoosterEffects : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The hammer breaks the cell's top layer, or else its element.
    void HandleChuiItem(int row, int col);
    /// Turns the element into a special of any kind but the butterfly.
    void HandleMagicItem(int row, int col);
    /// Reshuffles the board.
    void HanldeBackItem();
    /// Exchanges two elements, wherever they are and whether or not they match.
    void HandleForceExchangeItem(int cellA, int cellB);
    /// Removes every time bomb.
    void SweepForTimeBombs();
    /// Blasts a square of five by five without its corners.
    void LightFuse(int row, int col);
    /// Five more moves.
    void HandleFlyingShoeItem();

private:
    void BreakAfter(BlankDes& cell, engine::Action wait);
    void MagicOverCallBack(engine::Sprite& sprite);
    void ForceChangeOverCallBack();
    void HandleEraseBombItem();
    void BombEraseOverCallBack(engine::Node& bomb);
    void HandleBombItem(int row, int col);
};
