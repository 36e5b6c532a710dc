#pragma once

#include "base/BlankDes.h"
#include "rules/RulesHost.h"

#include <vector>

/// A phase of a touch: the cell whose listener took it, and the finger's place as `RulesHost::HitsCell` wants it.
struct CellTouch {
    int cell = kNoCell;
    engine::Vec2 point{};
};

/// What the level tells the rules through `SetDataFlag`.
enum class DataFlag {
    StepMade = 0,
    KeyToDrop = 1,  ///< Value: the kind of key that enters next.
    FreeSwap = 2,   ///< Value 1: the next swap test succeeds.
    AimBooster = 3, ///< Value: the booster's id, or 0 to cancel it.
    BoosterUsed = 4,
    FlagCell = 5, ///< Value: a cell index.
    CascadeAtRest = 6,
    GameOver = 7,
    DropSelection = 9, ///< Refused while a finger is down.
};

/// What the level asks through `GetDataFlag`.
enum class DataQuery { WallBetween = 1 };

namespace EraseSequence {
/// The shape of an effect. Every other number is the id of a combination rule.
enum Type : int {
    OwnArea = 0,
    WideCross = 1,
    Square = 2,
    Cross = 3,
    BoardWave = 4,
    Band = 6,
    TwoButterflies = 13,
};
} // namespace EraseSequence

/// The rules of a level, as the level scene drives them. A lone `int` cell is a cell index; lists are appended to.
class GameRulesInferface {
public:
    virtual ~GameRulesInferface() = default;

    virtual void BoxesInit() = 0;
    /// Builds the level's colour control, once the board is laid out.
    virtual void GameInit() = 0;
    /// True when the touch is taken.
    virtual bool TouchBegin(const CellTouch& touch) = 0;
    virtual void TouchMove(const CellTouch& touch) = 0;
    virtual void TouchEnd(const CellTouch& touch) = 0;
    /// Matches around the two cells of the last swap, once a swap.
    virtual void CheckErase() = 0;
    /// Starts every fall that is due; not 0 while something has been set in motion.
    virtual int Flow() = 0;
    virtual void SomeElementFlow(int cell) = 0;
    virtual bool CheckIfEraseExist() = 0;
    virtual void ReOrderElements() = 0;
    virtual bool CheckCompleted() = 0;
    virtual void EraseElement(CellGroups& groups, SideHits& hits) = 0;
    /// One falling element, or one key on its way out, has arrived.
    virtual void AddDropCompleteCount() = 0;
    /// The waves of an effect of the `EraseSequence` type. They may hold holes and cells off the board.
    /// Asking for a colour ball's own area changes the board; its `color` -1 picks one at random.
    virtual void GetSpecialEraseActionSeq(int kind, int row, int col, int direction, CellGroups& sequence,
                                          int otherKind, int color, int type) = 0;
    /// The uncovered specials at rest.
    virtual void GetSpecialItems(CellList& out) = 0;
    /// Turns up to `count` random plain elements into specials and returns how many.
    virtual int DoStepErase(int count, CellList& out) = 0;
    /// Reshuffles when forced, or when no move is left; see Reshuffle.
    virtual void CheckAndHandleReSort(bool force) = 0;
    /// Makes the reshuffle's judgement that waited for a board at rest with no holder of the lock.
    virtual void JudgeBoardIfDue() = 0;
    /// Whether a judgement of the board waits, so that what it decides is not yet known.
    virtual bool IsBoardJudgementDue() = 0;
    /// Whether a second tap sets off some special: a move that no swap makes.
    virtual bool HasSpecialToFire() = 0;
    virtual bool SetDataFlag(DataFlag type, int value = 0) = 0;
    /// The colour of a new element at this cell.
    virtual int CaculateDropElementType(int row, int col) = 0;
    /// For the initial fill, before any sprite exists: no match is ready and a move exists.
    virtual bool CheckIfNormalStatus() = 0;
    /// Exchanges two cells' elements if `apply` is set.
    virtual void ChangeBlankElement(int cellA, int cellB, bool apply) = 0;
    /// Erases every match on the board and returns their number; without one, tries to close the round.
    virtual int CheckAndHandleDropErase() = 0;
    /// Appends at most one hint, whose two numbers are the cell indexes of a valid swap.
    virtual void CaculateNoticeEraseElement(CellList& out) = 0;
    /// Lets touches through.
    virtual void StartGame() = 0;
    /// The work that ends a round, once a round.
    virtual void ContinueEraseOver() = 0;
    virtual bool CheckPosCanDrop(int row, int col) = 0;
    virtual int GetDataFlag(DataQuery type, int a, int b) = 0;
    /// Up to `count` cells for flying specials, those that serve a target first.
    virtual void GetMostEffctivedBlanks(int count, std::vector<int>& out) = 0;
    /// Matches at a cell in which an element has landed.
    virtual void CheckEraseAtSomeIndex(int cell) = 0;
    /// Up to `count` random plain cells that take part in no valid swap.
    virtual void GetOneAlonePos(int count, CellList& out) = 0;
    /// Whether `CheckAndHandleDropErase` would find a match.
    virtual bool CheckHaveSomeElementCanErase() = 0;
    /// Up to `count` landing cells for what a leaf tree releases.
    virtual void GetGeneratePos(int count, CellList& out) = 0;
    virtual bool CheckHavePaddleBetweenTwoBlanks(int cellA, int cellB) = 0;
};
