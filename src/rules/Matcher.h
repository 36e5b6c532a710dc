#pragma once

#include "rules/RulesPart.h"

/// Finds matches, marks their cells as being erased, makes their specials and hands them to the level.
/// The searches differ on purpose in the cells that they accept.
class Matcher : public RulesPart {
public:
    using RulesPart::RulesPart;

    /// Matches at the two cells of the last swap, once.
    void CheckErase();
    /// Matches at a cell in which an element has landed. A match with a cell still falling waits for that cell.
    void CheckEraseAtSomeIndex(int index);
    /// Records every match among the cells at rest and returns the number of groups that wait to be handed over. A run
    /// that an element is still falling into waits for it.
    int CheckAllEraseInfo();
    /// Records the first match at one cell; cells being erased count too.
    void SearchSomeBoxEraseInfo(int row, int col);
    void DoEraseElementNow();
    void EraseElement(CellGroups& groups, SideHits& hits);

    /// Whether `CheckAllEraseInfo` would record a match among the cells at rest.
    bool CheckHaveSomeElementCanErase() const { return HasReadyMatch(/*beforeSprites=*/false); }
    /// The same for the initial fill, when no cell has a sprite and slot blocks still lie in the stacks.
    bool HasMatchBeforeSprites() const { return HasReadyMatch(/*beforeSprites=*/true); }

private:
    enum class Falling { BreaksMatch, DelaysMatch };

    bool HasReadyMatch(bool beforeSprites) const;
    bool MatchAt(BlankIndexDes anchor, Falling falling);
    void CollectAt(BlankIndexDes anchor, const MatchShape& shape);
    bool CheckElementInNeedEraseArray(int index) const;
    void CheckMoreElementInErase(CellList& group, bool& movingFound) const;
    void ExtendLine(CellList& group, BlankIndexDes end, BlankIndexDes step, bool& movingFound) const;
    void EraseElements(int type, const CellList& group, int direction);
    void MarkSideHits(BlankIndexDes cell);
    void GenerateSpecialElementData(int kind, int index, int direction);
    void EraseSomeBlankElementData(int index) { Cell(index).m_nStatus = CellState::Erasing; }

    CellGroups m_vecEraseGroups;
    SideHits m_mapAroundHitCells;
};
