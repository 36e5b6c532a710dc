/*
 * Joins the parts of the rules into one object behind the game's rules interface. The object owns
 * the shared context, walls and round state, and each part holds references to them, so parts
 * affect each other through that state and not through this class. Touches go to the input part,
 * erasing to the matcher, falling to gravity, and the cascade ties these together between swaps.
 * Some parts also hold references to other parts, which makes the order of the members matter.
 */
#pragma once

#include "rules/Cascade.h"
#include "rules/GameRulesInferface.h"
#include "rules/Hints.h"
#include "rules/SpawnPositions.h"
#include "rules/SpecialSequences.h"
#include "rules/SwapInput.h"

/// The match-three rules of one level. It holds no board of its own, and only passes each operation on to the part
/// whose concern it is.
class ThreeElementsErase final : public GameRulesInferface {
public:
    /// Seeds the random source from the context's clock. The host must outlive the rules.
    ThreeElementsErase(RulesContext context, RulesHost& host);
    // A copy would carry parts whose references still point into the original's m_Shared. Deleting
    // the copy operations also keeps the compiler from making move operations, which would have
    // the same problem.
    ThreeElementsErase(const ThreeElementsErase&) = delete;
    ThreeElementsErase& operator=(const ThreeElementsErase&) = delete;

    void BoxesInit() override {}
    void GameInit() override { m_Colors.GameInit(); }
    // The result tells whether the touch was accepted. It is also true for a booster touch, which
    // selects nothing.
    bool TouchBegin(const CellTouch& touch) override { return m_Input.TouchBegin(touch); }
    void TouchMove(const CellTouch& touch) override { m_Input.TouchMove(touch); }
    void TouchEnd(const CellTouch& touch) override { m_Input.TouchEnd(touch); }
    void CheckErase() override { m_Matcher.CheckErase(); }
    int Flow() override { return m_Gravity.Flow(); }
    void SomeElementFlow(int cell) override { m_Gravity.SomeElementFlow(cell); }
    // The answer is fixed. CheckHaveSomeElementCanErase is the query that reaches the matcher.
    bool CheckIfEraseExist() override { return false; }
    void ReOrderElements() override {}
    bool CheckCompleted() override { return false; }
    void EraseElement(CellGroups& groups, SideHits& hits) override { m_Matcher.EraseElement(groups, hits); }
    void AddDropCompleteCount() override { m_Cascade.AddDropCompleteCount(); }
    // Not a pure query in spite of its name: for a colour ball it changes kinds and colours on the
    // board.
    void GetSpecialEraseActionSeq(int kind, int row, int col, int direction, CellGroups& sequence, int otherKind,
                                  int color, int type) override;
    void GetSpecialItems(CellList& out) override { m_Sequences.GetSpecialItems(out); }
    // Besides listing the chosen cells, this turns them into line or bomb specials.
    int DoStepErase(int count, CellList& out) override { return m_Spawns.DoStepErase(count, out); }
    void CheckAndHandleReSort(bool force) override { m_Reshuffle.CheckAndHandleReSort(force); }
    void JudgeBoardIfDue() override { m_Reshuffle.JudgeIfDue(); }
    bool IsBoardJudgementDue() override { return m_Reshuffle.IsJudgementDue(); }
    bool HasSpecialToFire() override { return m_Reshuffle.HasSpecialToFire(); }
    // The value is read only by the flags that need one; for the others the default 0 will do. The
    // result matters for DropSelection alone.
    bool SetDataFlag(DataFlag type, int value = 0) override;
    int CaculateDropElementType(int row, int col) override { return m_Colors.CaculateDropElementType(row, col); }
    bool CheckIfNormalStatus() override { return m_Reshuffle.CheckIfNormalStatus(); }
    // With apply false this does nothing, so a swap that bounces back can pass through the same
    // call.
    void ChangeBlankElement(int a, int b, bool apply) override { m_Swaps.ChangeBlankElement(a, b, apply); }
    int CheckAndHandleDropErase() override { return m_Cascade.CheckAndHandleDropErase(); }
    void CaculateNoticeEraseElement(CellList& out) override { m_Hints.CaculateNoticeEraseElement(out); }
    // Until this is called, the input part refuses all touches.
    void StartGame() override { m_Input.StartGame(); }
    void ContinueEraseOver() override { m_Cascade.ContinueEraseOver(); }
    bool CheckPosCanDrop(int row, int col) override { return m_Gravity.CheckPosCanDrop(row, col); }
    int GetDataFlag(DataQuery type, int a, int b) override;
    void GetMostEffctivedBlanks(int n, std::vector<int>& out) override { m_Hints.GetMostEffctivedBlanks(n, out); }
    void CheckEraseAtSomeIndex(int cell) override { m_Matcher.CheckEraseAtSomeIndex(cell); }
    // May use up a pending free swap, because its search tries swaps with the neighbours.
    void GetOneAlonePos(int count, CellList& out) override { m_Spawns.GetOneAlonePos(count, out); }
    bool CheckHaveSomeElementCanErase() override { return m_Matcher.CheckHaveSomeElementCanErase(); }
    void GetGeneratePos(int count, CellList& out) override { m_Spawns.GetGeneratePos(count, out); }
    bool CheckHavePaddleBetweenTwoBlanks(int cellA, int cellB) override;

    /// With false, this round's colour change counts as done, as it does after a swap.
    void setCanMoveStatus(bool canMove);

private:
    // Must stay the first member. The parts below bind references to it while they are built, and
    // since members are destroyed in reverse order, it also outlives them.
    RulesShared m_Shared;
    // One instance serves the input, reshuffle, hints and spawn parts, so a swap is judged by the
    // same rules wherever it is tried.
    SwapRules m_Swaps{m_Shared};
    SwapInput m_Input{m_Shared, m_Swaps};
    Matcher m_Matcher{m_Shared};
    // Stands after the swap rules and the matcher, which are passed to it.
    Reshuffle m_Reshuffle{m_Shared, m_Swaps, m_Matcher};
    ColorControl m_Colors{m_Shared};
    // Takes the colour part, which therefore has to be declared above it.
    Gravity m_Gravity{m_Shared, m_Colors};
    // Depends on four other parts, so it comes after all of them. A new part that it needs must
    // also be declared above this line.
    Cascade m_Cascade{m_Shared, m_Matcher, m_Gravity, m_Reshuffle, m_Colors};
    Hints m_Hints{m_Shared, m_Swaps};
    SpecialSequences m_Sequences{m_Shared};
    SpawnPositions m_Spawns{m_Shared, m_Swaps};
};
