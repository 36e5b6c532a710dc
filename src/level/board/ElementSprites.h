#pragma once

#include "level/LevelOwner.h"

#include <vector>

/// Brings the first elements onto the board, and tidies away sprites that have lost their cell.
class ElementSprites : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void GameInit();
    /// Puts the sprite under the eye of `CheckElements`.
    void Track(engine::Sprite& sprite);
    /// Removes at most one stray sprite.
    void CheckElements();
    void StopDropEffectAndCheckElements(int effectId);
    bool CheckSomeBlankHaveSpecialType(int index, int type) const { return Cell(index).HasBlock(type); }
    bool CheckSomeBlankHaveCanMoveSpecialType(int index) const;

private:
    void StartCell(BlankDes& cell);
    void StartSlotBlock(BlankDes& cell);
    void StartElement(BlankDes& cell);
    void ArmCoveredBomb(BlankDes& cell);
    void AddSlimeMark(BlankDes& cell);
    void ScaleIn(engine::Sprite& sprite);
    void ElementsOutsOverCallBack();

    std::vector<engine::Handle<engine::Sprite>> m_vecElementSprites;
};
