#pragma once

#include "base/BlankDes.h"
#include "engine/geometry/Vec2.h"

#include <map>
#include <vector>

struct LuckySpecialItemType;

/// The cells next to a match that take a hit, as the keys of a map whose values are 0.
using SideHits = std::map<int, int>;

struct ChangeColorInfo {
    int m_nIndex = kNoCell;
    int m_nColor = ElementColor::None;
};

/// The level as the rules see it. Every call is synchronous; it may write cells and call the rules back.
/// A lone `int` cell is a cell index.
class RulesHost {
public:
    virtual ~RulesHost() = default;

    // Queries.
    virtual bool IsGameOver() = 0;
    /// Whether the level has this target and has collected less than it requires.
    virtual bool IsTargetUnmet(int targetKey) = 0;
    /// Whether the plant lamp on this cell is lit.
    virtual bool CheckLightOn(int row, int col) = 0;
    /// Whether the two cells cannot be swapped just now.
    virtual bool CheckBeInActions(int cellA, int cellB) = 0;
    virtual bool CheckSomePosCanClickInGuide(int cell) = 0;
    virtual bool CheckTwoElementCanChangeInGuide(int from, int to) = 0;
    /// Appends the cells that the stage's unfinished tutorial needs.
    virtual void GetGuidePos(std::vector<int>& cells) = 0;
    /// Whether the cell's element carries slime. Asked only of cells that have a sprite.
    virtual bool HasSlime(int cell) = 0;
    /// Whether a touch's point lies in the cell's hit box.
    virtual bool HitsCell(int cell, engine::Vec2 point) = 0;
    /// Whether something, as a swap, a blast or a flight, still holds the board's lock.
    virtual bool IsBoardHeld() = 0;

    // Input.
    virtual void ShowHighLight(int cell, bool on) = 0;
    /// Plays a swap; the cell records are exchanged right afterwards.
    virtual void ChangeTwoElement(int to, int from, bool valid) = 0;
    /// The swapped elements act on each other instead of being matched.
    virtual void NotifySpecialItemChange(int cellA, int cellB) = 0;
    /// Sets off the tapped element; false when it is plain.
    virtual bool CheckAndBombSpecialElement(int cell) = 0;
    /// Applies the aimed booster: to two cell indexes for the free swap, otherwise to a row and a column.
    virtual void HandleUseItem(int a, int b) = 0;
    virtual void HandleNoUseItem(int firstCell) = 0;
    /// The free swap's first cell was tapped again.
    virtual void RestoreOpacity(int cell) = 0;

    // Cascade.
    /// Shows the special that a match has just written into the cell.
    virtual void GenerateSpecialElement(int kind, int row, int col, int direction) = 0;
    /// The lists are the host's to change: the rules have let go of them.
    virtual void EraseSomeElements(CellGroups& groups, SideHits& hits) = 0;
    /// Queues a fall. The element's data follow after this call; `item` describes a new element.
    virtual void AddMoveData(int target, int source, const CellList& path, bool isNew,
                             const LuckySpecialItemType& item) = 0;
    /// The cell has another sprite now, which must carry the cell's index as its tag.
    virtual void RetagElement(int cell) = 0;
    /// Flies the keys on these exit cells out; each flight ends in `AddDropCompleteCount`.
    virtual void HandleKeyDown(const CellList& cells) = 0;
    virtual void CheckAndCaculateKeyNeedDrop() = 0;
    /// Tries to close the round; false while the board is not at rest.
    virtual bool ContinusEraseOver(bool force) = 0;
    virtual void DoAfterRoundOver() = 0;
    virtual void GenerateBeeSweet(int cell) = 0;
    virtual void ChangeColor(const std::vector<ChangeColorInfo>& stones) = 0;
    virtual void ReshowElements(const std::vector<int>& cells) = 0;
    /// No arrangement of the board offers a swap, even with new elements in its empty cells, and no special fires
    /// alone.
    virtual void HandleSealedBoard() = 0;
};
