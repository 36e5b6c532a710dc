#pragma once

#include "base/BlankDes.h"
#include "base/BoardGeometry.h"
#include "base/Singleton.h"
#include "engine/geometry/Vec2.h"

#include <map>
#include <vector>

/// The shared memory of a running level: the board's geometry and one record a cell, a few facts of the screen, and
/// the boosters chosen for the next level. It knows no rules and touches no node.
class CGameRunningDataMgr : public Singleton<CGameRunningDataMgr> {
public:
    CGameRunningDataMgr();

    /// Takes the frame size in pixels. The level editor always works on 640 x 960.
    void InitWindowData(int width, int height, bool levelEditor = false);
    void setOrigin(float x, float y) { m_Origin = {x, y}; }
    engine::Vec2 getOrigin() const { return m_Origin; }
    void setSafeBorder(float a, float b) { m_SafeBorder = {a, b}; }
    engine::Vec2 getSafeBorder() const { return m_SafeBorder; }

    /// Lays out the board of a level's `BlankType` (`kDefaultBlankType` for a stage without a record) in a window of
    /// this width in design points.
    void InitStageBaseData(int blankType, float windowWidth);
    int GetXlineNum() const { return m_nXlineNum; } ///< Rows.
    int GetYLineNum() const { return m_nYLineNum; } ///< Columns.
    int GetOneBlankWidth() const { return m_nOneBlankWidth; }
    int GetOneBlankHigh() const { return m_nOneBlankHigh; }
    int GetUpDownDis() const { return m_nUpDownDis; }
    int GetBlankTypeFlag() const { return m_nBlankTypeFlag; } ///< 1 with large cells.
    /// The scale of element and block sprites.
    float GetResScale() const { return m_nBlankTypeFlag != 0 ? 0.9f : 0.8001f; }
    /// The centre of every cell, by cell index.
    const std::array<CellCentre, kMaxBoardCells>& getBlankData() const { return m_BlankData; }
    /// The column count of a level's initial scene, less twice its unused columns on the left.
    int GetStageRealLineY(const std::vector<BlankDes>& initScene) const;
    /// Outside the main levels, the stage being played; in them, the board's own stage id.
    int getCurrentStageID(bool mainLevels, int currentStage) const;

    int CellCount() const { return m_nXlineNum * m_nYLineNum; }
    int IndexOf(BlankIndexDes cell) const { return cell.m_nRow * m_nYLineNum + cell.m_nCol; }
    BlankIndexDes CellOf(int index) const { return {index / m_nYLineNum, index % m_nYLineNum}; }
    bool OnBoard(BlankIndexDes cell) const
    {
        return cell.m_nRow >= 0 && cell.m_nRow < m_nXlineNum && cell.m_nCol >= 0 && cell.m_nCol < m_nYLineNum;
    }

    /// Drops the cell records, the drop points and the colours in play.
    void clearAllData();
    void PushBlankDesInfo(BlankDes record);
    /// The records in storage order, which is no longer cell order once a conveyor has moved.
    std::vector<BlankDes>& getBlankInfo() { return m_vecBlankInfo; }
    /// A cell's record; off the board, a dummy that does not exist and has the index -1.
    BlankDes& getSomeBlankInfo(int index) { return RecordIn(m_vecBlankInfo, index); }
    BlankDes& At(BlankIndexDes cell) { return getSomeBlankInfo(OnBoard(cell) ? IndexOf(cell) : kNoCell); }
    /// Copies the records into the backup, on which the rules try out falls.
    void InitBakArray();
    BlankDes& getSomeBakBlankInfo(int index) { return RecordIn(m_vecBakBlankInfo, index); }
    /// Moves every record of a conveyor one cell forward, the last to the first cell. The caller retags the sprites.
    void RechargeDataInSeq(const std::vector<int>& path);
    /// Exchanges the records of two cells.
    void MoveDataFromTo(int a, int b);
    void CopyData(std::vector<BlankDes>& out) const;
    /// Appends the distinct colours from 1 to 6 of the cells that have a fixed layer, ascending.
    void AcquireCurrentSeq(std::vector<int>& out) const;

    void addDropPoint(int index) { m_mapDropPoints.emplace(index, 0); }
    bool CheckIfDropPoint(int index) const { return m_mapDropPoints.contains(index); }
    /// Adds every drop point that `counts` lacks, with the count 1.
    void InitDropFlagsArrays(std::map<int, int>& counts) const;
    void AddElementType(int color) { m_vecElementTypes.push_back(color); }
    const std::vector<int>& GetElementTypes() const { return m_vecElementTypes; }

    /// Toggles a booster for the next level and tells whether it is now chosen. A `free` one is not taken from stock.
    bool ChooseItem(int id, bool free = false);
    bool GetItemChooseStatus(int id) const;
    bool WasChosenFree(int id) const;
    const std::vector<int>& getUseItemData() const { return m_vecUseItemData; }
    void UseChoosedItems();

private:
    BlankDes& RecordIn(std::vector<BlankDes>& records, int index)
    {
        if (static_cast<std::size_t>(index) >= m_vecIndexMap.size())
            return m_DummyBlank;
        const auto position = static_cast<std::size_t>(m_vecIndexMap[index]);
        return position < records.size() ? records[position] : m_DummyBlank;
    }
    bool IsCell(int index) const { return index >= 0 && index < CellCount(); }

    int m_nCurrentStageID = 0;
    std::vector<BlankDes> m_vecBlankInfo;
    std::vector<BlankDes> m_vecBakBlankInfo;
    std::vector<int> m_vecUseItemData;
    std::vector<int> m_vecFreeItems;
    engine::Vec2 m_Origin{};
    std::map<int, int> m_mapDropPoints;
    std::vector<int> m_vecElementTypes;
    bool m_bLevelEditor = false;
    int m_nWindowWidth = 0;
    int m_nWindowHeight = 0;
    float m_fScreenRatio = 0;
    int m_nXlineNum = 0;
    int m_nYLineNum = 0;
    int m_nUpDownDis = 0;
    int m_nOneBlankHigh = 0;
    int m_nOneBlankWidth = 0;
    BlankDes m_DummyBlank;
    int m_nBlankTypeFlag = 0;
    std::array<CellCentre, kMaxBoardCells> m_BlankData{};
    /// Cell index to position in the record vectors, so that a conveyor moves records without copying them.
    std::vector<int> m_vecIndexMap;
    engine::Vec2 m_SafeBorder{};
};
