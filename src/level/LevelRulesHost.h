/*
 * Joins two bases: RulesHost gives the virtual calls that the rules make, and LevelOwner gives
 * access to the cells, state and sibling owners that answer them. The class adds no fields, and
 * the LevelContext it is constructed with must outlive it.
 */
#pragma once

#include "level/LevelOwner.h"
#include "rules/RulesHost.h"

/// The level as the rules see it: passes each of their calls to the owner of that concern.
class LevelRulesHost : public LevelOwner, public RulesHost {
public:
    using LevelOwner::LevelOwner;

    bool IsGameOver() override;
    bool IsTargetUnmet(int targetKey) override;
    bool CheckLightOn(int row, int col) override;
    bool CheckBeInActions(int cellA, int cellB) override;
    bool CheckSomePosCanClickInGuide(int cell) override;
    bool CheckTwoElementCanChangeInGuide(int from, int to) override;
    // The answer comes back through the caller's vector.
    void GetGuidePos(std::vector<int>& cells) override;
    bool HasSlime(int cell) override;
    bool HitsCell(int cell, engine::Vec2 point) override;
    bool IsBoardHeld() override;

    void ShowHighLight(int cell, bool on) override;
    // The destination comes first here, while CheckTwoElementCanChangeInGuide takes the origin
    // first; both are plain ints, so the compiler will not notice a swap.
    void ChangeTwoElement(int to, int from, bool valid) override;
    void NotifySpecialItemChange(int cellA, int cellB) override;
    bool CheckAndBombSpecialElement(int cell) override;
    void HandleUseItem(int a, int b) override;
    void HandleNoUseItem(int firstCell) override;
    void RestoreOpacity(int cell) override;

    void GenerateSpecialElement(int kind, int row, int col, int direction) override;
    // Both arguments are passed on by mutable reference, so the erase pass works on the caller's
    // own objects.
    void EraseSomeElements(CellGroups& groups, SideHits& hits) override;
    // The target cell comes before the source cell.
    void AddMoveData(int target, int source, const CellList& path, bool isNew,
                     const LuckySpecialItemType& item) override;
    void RetagElement(int cell) override;
    void HandleKeyDown(const CellList& cells) override;
    void CheckAndCaculateKeyNeedDrop() override;
    bool ContinusEraseOver(bool force) override;
    void DoAfterRoundOver() override;
    void GenerateBeeSweet(int cell) override;
    void ChangeColor(const std::vector<ChangeColorInfo>& stones) override;
    void ReshowElements(const std::vector<int>& cells) override;
    void HandleSealedBoard() override;
};
