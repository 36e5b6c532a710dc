#pragma once

#include "engine/nodes/Sprite.h"
#include "rules/ThreeElementsErase.h"

#include <memory>
#include <set>
#include <string>

/// A level without a screen, on a 9 x 9 board drawn as text: rows end in "/", cells are words, the rest is holes.
///
/// A word's first letter is the cell:
///   1-7 a colour   x an element that matches nothing   . empty   # a hole   C chocolate   H bee cover   K a key
///   o colour ball   D double bomb   b square bomb   t triangle bomb   | - lines   f butterfly
/// Further letters add to it:
///   L lock   i ice   P pillar   s slime   T time bomb   S colour stone   F fruit   G moon grass   R stone
///   m moving   e being erased   w changing places   a awaited by a flying special   n no sprite   v a drop point
///
/// It records what the rules ask of it; `Settle` then plays the cascade out, landing every fall at once.
class FakeLevel : public RulesHost {
public:
    struct Fall {
        int target;
        int source;
        CellList path;
        bool isNew;
        LuckySpecialItemType item;
    };

    static constexpr int kColumns = 9;

    explicit FakeLevel(const std::string& picture, StageInfo record = {}, int seed = 1);

    /// The board in the same notation, first letters only; a cell being erased is "*".
    std::string Picture();
    BlankDes& At(int row, int col) { return board.At({row, col}); }
    static int Index(BlankIndexDes cell) { return cell.m_nRow * kColumns + cell.m_nCol; }

    /// Starts the rules afresh, so that they see changed tables.
    void Restart();
    bool Press(BlankIndexDes cell) { return rules->TouchBegin(TouchAt(cell, cell)); }
    void Tap(BlankIndexDes cell);
    void Drag(BlankIndexDes from, BlankIndexDes to);
    /// False if the round does not end.
    bool Settle();

    CGameRunningDataMgr board;
    StageInfo stage;
    EraseRuleTable eraseRules;
    ComposeRuleTable composeRules;
    ArroundTable obstacles;
    ControlRuleTable controlRules;
    std::optional<NumberGroups> itemControl;
    std::unique_ptr<ThreeElementsErase> rules;

    // Answers.
    bool gameOver = false;
    bool busy = false;
    bool held = false;
    std::set<int> unmetTargets;
    std::vector<int> guideCells;

    // What happened.
    int highlighted = kNoCell;
    std::vector<std::string> calls;
    CellGroups erased;
    SideHits sideHits;
    std::vector<Fall> falls;
    int roundsEnded = 0;
    int keysOut = 0;

    bool IsGameOver() override { return gameOver; }
    bool IsTargetUnmet(int key) override { return unmetTargets.contains(key); }
    bool CheckLightOn(int, int) override { return true; }
    bool CheckBeInActions(int, int) override { return busy; }
    bool CheckSomePosCanClickInGuide(int cell) override
    {
        return guideCells.empty() || CheckIntInArray(cell, guideCells);
    }
    bool CheckTwoElementCanChangeInGuide(int, int) override { return true; }
    void GetGuidePos(std::vector<int>& cells) override { cells = guideCells; }
    bool HasSlime(int cell) override { return m_Slimed.contains(board.getSomeBlankInfo(cell).m_pElementSprite.Get()); }
    bool HitsCell(int cell, engine::Vec2 point) override { return static_cast<int>(point.x) == cell; }
    bool IsBoardHeld() override { return held; }
    void ShowHighLight(int cell, bool on) override { highlighted = on ? cell : kNoCell; }
    void ChangeTwoElement(int to, int from, bool valid) override;
    void NotifySpecialItemChange(int a, int b) override;
    bool CheckAndBombSpecialElement(int cell) override;
    void HandleUseItem(int a, int b) override;
    void HandleNoUseItem(int cell) override;
    void RestoreOpacity(int cell) override;
    void GenerateSpecialElement(int, int, int, int) override {}
    void EraseSomeElements(CellGroups& groups, SideHits& hits) override;
    void AddMoveData(int target, int source, const CellList& path, bool isNew,
                     const LuckySpecialItemType& item) override;
    void RetagElement(int cell) override { board.getSomeBlankInfo(cell).m_pElementSprite->SetTag(cell); }
    void HandleKeyDown(const CellList& cells) override;
    void CheckAndCaculateKeyNeedDrop() override { rules->SetDataFlag(DataFlag::KeyToDrop, TargetKey::LastKey); }
    bool ContinusEraseOver(bool) override;
    void DoAfterRoundOver() override { ++roundsEnded; }
    void GenerateBeeSweet(int cell) override;
    void ChangeColor(const std::vector<ChangeColorInfo>&) override {}
    void ReshowElements(const std::vector<int>&) override { calls.emplace_back("reshuffle"); }
    void HandleSealedBoard() override { calls.emplace_back("sealed"); }

private:
    static CellTouch TouchAt(BlankIndexDes listener, BlankIndexDes finger);
    void Paint(int index, const std::string& word);
    void GiveSprite(int index);
    void Fire(int index);
    void BreakMarkedCells();
    void LandFalls();

    int m_nSeed;
    int m_nRows = 0;
    int m_nColumns = 0;
    int m_nKeysInFlight = 0;
    std::vector<int> m_vecSwapped;
    std::vector<engine::Ref<engine::Sprite>> m_vecSprites;
    std::set<const engine::Sprite*> m_Slimed;
};
