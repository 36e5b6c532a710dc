#pragma once

#include "level/LevelOwner.h"

#include <map>
#include <utility>

/// A special that is about to appear on a cell.
struct SpecialElementDes {
    int m_nKind = SpecialKind::Plain;
    BlankIndexDes m_Cell{};
    int m_nDirection = LineDirection::Column;
};

/// Remembers the specials that the matches of a pass have made, until the pass shows them.
class SpecialFactory : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The first registration of a cell holds.
    void GenerateSpecialElement(int kind, int row, int col, int direction);
    /// Hands over the pass's specials, by cell index.
    std::map<int, SpecialElementDes> TakePending() { return std::exchange(m_mapGenerateSpecial, {}); }
    /// Turns the sprite of the special's cell into the special.
    void ShowCreation(const SpecialElementDes& special);

private:
    std::map<int, SpecialElementDes> m_mapGenerateSpecial;
};
