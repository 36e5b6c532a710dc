#pragma once

#include "level/LevelOwner.h"

#include <map>

/// Hands touches on the board to the rules while the board is open to them.
class BoardInput : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Takes the touches that no cell claims; their release cancels an aimed booster.
    void ListenToBoard();
    /// Gives the cell the invisible sprite that takes its touches.
    void AddTouchSprite(int index);
    /// Lets the node take touches for the cell whose index is its tag.
    void ListenToCell(engine::Node& node);
    engine::Sprite* GetTouchBlankSprite(int index) const;
    /// Whether a point of the screen lies in the cell's hit box.
    bool HitsCell(int index, engine::Vec2 point) const;
    /// Whether touches reach the rules.
    bool IsOpen() const;

private:
    std::map<int, engine::Handle<engine::Sprite>> m_mapBlankSprites;
};
