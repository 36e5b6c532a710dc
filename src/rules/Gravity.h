#pragma once

#include "rules/ColorControl.h"
#include "rules/DropPaths.h"

/// Fills empty cells from above, decides what enters at the drop points and lets keys out at their exits.
/// The cell records change at once, as if every queued fall had already happened.
class Gravity : public RulesPart {
public:
    Gravity(RulesShared& shared, const ColorControl& colors);

    /// The number of falls queued; when keys left instead, the number of things in flight.
    int Flow();
    /// Fills one cell, ahead of its turn; not on a level that fills by rows.
    void SomeElementFlow(int index);
    bool CheckPosCanDrop(int row, int col) { return m_Paths.CheckPosCanDrop(row, col); }

    enum class Keys { Resting, Any };
    /// Sends out the keys that stand on exit cells; false when there is none.
    bool ReleaseKeys(Keys which);

    void FlagCell(int index) { m_vecFlagCells.push_back(index); }
    bool CheckElementsInFlagArray(int index) const { return CheckIntInArray(index, m_vecFlagCells); }

private:
    enum class Mode { WholeBoard, OneCell };

    /// What enters at a drop point, and whether the rules or the level write it into the cell.
    struct NewElement {
        LuckySpecialItemType item;
        bool leftToLevel = false;
    };

    bool NeedsFilling(BlankIndexDes at) const;
    FillResult Fill(BlankIndexDes at, Mode mode);
    void MoveElement(int source, int target, Mode mode);
    void AddKey(int dropPoint, int target);
    void AddElement(int dropPoint, int target, Mode mode);
    NewElement ChooseNewElement(BlankIndexDes at, Mode mode) const;

    const ColorControl& m_Colors;
    DropOrder m_Order;
    DropPaths m_Paths;
    std::vector<int> m_vecFlagCells;
    CellList m_vecOrder; ///< Kept, like the path, only to save allocations.
    CellList m_vecPath;
};
