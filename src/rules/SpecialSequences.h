/*
 * Declares the wave builder for specials: one entry point selects a shape, and private helpers
 * append to the sequence that it passes along.
 */
#pragma once

#include "rules/RulesPart.h"

/// Which cells a special, or a pair of specials, reaches, and in which waves.
class SpecialSequences : public RulesPart {
public:
    using RulesPart::RulesPart;

    void GetSpecialEraseActionSeq(int kind, BlankIndexDes centre, int direction, CellGroups& sequence, int otherKind,
                                  int color, int type);
    // Appends to the list, so a caller that wants only the specials must pass an empty one.
    void GetSpecialItems(CellList& out) const;

private:
    // This method and the two below it write to cell records, so asking for a ball's sequence
    // changes the board. The const helpers after them only read it.
    CellList FireColorBall(BlankIndexDes ball, int otherKind, int color);
    CellList TakeRandomColor(BlankDes& ball);
    CellList InfectColor(BlankDes& ball, int otherKind, int color);
    void AddLine(CellGroups& sequence, BlankIndexDes start, int direction) const;
    void AddBand(CellGroups& sequence, BlankIndexDes centre, int direction) const;
    void AddSquare(CellGroups& sequence, BlankIndexDes centre) const;
    void GenerateBombCircleArray(CellGroups& area, int type, bool merged) const;
    // Outputs keep their old values for an unknown direction, so the caller must set them first.
    void FindPreNextElement(int row, int col, int direction, BlankIndexDes& prev, BlankIndexDes& next) const;
    void FindFirstAndLastElement(BlankIndexDes& first, BlankIndexDes& last, int row, int col, int direction) const;
};
