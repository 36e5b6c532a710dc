#pragma once

#include "level/LevelOwner.h"

/// Butterflies: they burst, fly to the cell where a hit helps most, and set off there what they carry.
class Butterflies : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// `carriedKind` is `SpecialKind::Plain` for a butterfly that carries nothing.
    void HandleButterFlyBomb(int row, int col, int carriedKind, int carriedDirection, bool fly);

private:
    /// It travels in the closures rather than packed into the flyer's tag: packed numbers reach the tags of a tip on
    /// the same layer, and a tip that closed would take the butterfly with it and hold the board for ever.
    struct Cargo {
        int kind;
        int direction;

        bool IsEmpty() const { return kind == SpecialKind::Plain; }
        /// Another butterfly weighs nothing.
        bool IsHeavy() const { return !IsEmpty() && kind != SpecialKind::Butterfly; }
    };

    void HandleButterFlyFly(engine::Vec2 from, Cargo cargo);
    /// Null when no cell is worth a hit just now.
    const BlankDes* ReserveTarget();
    void Circle(engine::Node& flyer, Cargo cargo);
    void ButterFlyCircleOverCallBack(engine::Node& flyer, Cargo cargo);
    engine::Action Land(int index, Cargo cargo);
    void ButterFlyActionCallBack(engine::Node& flyer, int index, Cargo cargo);
    void Unload(BlankDes& cell, Cargo cargo);
    void SetOff(const BlankDes& cell, int partnerColor);
};
