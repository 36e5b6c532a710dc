#pragma once

#include "level/LevelOwner.h"

#include <vector>

/// Keys that leave the board at exit cells, and the call for new ones.
class Keys : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void AddKeyExits();
    void HandleKeyDown(const CellList& cells);
    /// Asks the rules for another key if the board and the air hold fewer than the targets need.
    void CheckAndCaculateKeyNeedDrop();
    /// The kinds of the keys between the board and the top bar, oldest first.
    const std::vector<int>& FlyingKeys() const { return m_vecFlyingKeys; }

private:
    void KeyFlyOverStep1CallBack(engine::Node& key, int kind);
    void FlyFlower(engine::Node& flower, int kind, engine::Vec2 from);
    void KeyFlyOverCallBack(engine::Node& flower, int kind);
    void Retire(engine::Node& piece);

    std::vector<int> m_vecFlyingKeys;
};
