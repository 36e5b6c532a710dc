#pragma once

#include "level/LevelOwner.h"

#include <vector>

/// Paths of cells whose whole content moves one cell forward after every move.
class Conveyors : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Lays out the islands and the paths' art.
    void AddConveyors();
    bool HasConveyors() const { return !m_vecRiverDes.empty(); }
    bool CheckIsRiver(int cell) const;
    /// On a level with conveyors, makes a step due and keeps the board closed until it has been made.
    void MakeStepDue();
    void DoRiverMove();
    /// Whether the way from the last cell back to the first needs a portal.
    bool CheckTwoBlanksExistOtherBlanks(int first, int last) const;

private:
    /// One place of a path.
    struct RiverDes {
        int m_nCell = kNoCell;
        engine::Vec2 m_Position{};
        engine::Handle<engine::Sprite> m_pIsland;
    };
    using River = std::vector<RiverDes>;

    bool IsOnBoard(const std::vector<int>& path) const;
    void Advance(River& river);
    void CarryCell(const RiverDes& from, const RiverDes& to, bool jump);
    void CarryObstacles(const River& river, bool portal);
    void RiverMoveOverCallBack();

    std::vector<River> m_vecRiverDes;
};
