#pragma once

#include "level/LevelOwner.h"

#include <utility>
#include <vector>

using SpriteList = std::vector<engine::Handle<engine::Sprite>>;

/// Specials that wait, and go off one by one once the cells they would reach are still.
class SpecialQueue : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Timer, every 0.2 s.
    void SpecialEraseControlSheduler(float seconds);

    /// Queues a special that a bolt or a step flight is about to reach, unless it is queued.
    void AddColorHit(engine::Sprite& sprite);
    /// Makes the cell's double bomb, which must have a sprite, wait for its second blast.
    void ArmSecondBlast(BlankDes& cell);
    void Remove(const engine::Node& sprite);
    /// Fires the special of a cell with a sprite, unless a colour ball has left it to the queue.
    void SetOff(BlankDes& cell);

    /// Sends a star to each of the cells that the end bonus has just turned into specials.
    void BeginStepErase(const CellList& cells);
    CellList TakeStepEraseCells() { return std::exchange(m_vSpecialEraseArray, {}); }
    bool CheckIfAddToSpecialEraseArray(BlankIndexDes cell) const;

private:
    void DropStaleEntries();
    /// How many specials may fire in this tick.
    int TakeBurst(float seconds);
    bool FireFirstReady();
    bool IsReady(const BlankDes& cell);
    bool IsQueued(const BlankDes& cell) const;
    /// Until the bomb has gone off for the second time, or has left the sprite.
    void PulseWhileArmed(engine::Sprite& sprite);

    SpriteList m_vColorHitSpecials;
    CellList m_vSpecialEraseArray;
    float m_fSpecialEraseTime = 0; ///< Since the last burst.
};
