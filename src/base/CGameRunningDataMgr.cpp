/*
 * Keeps the running level's cell records and finds them through an index map from cell to storage
 * position. InitWindowData must come before InitStageBaseData, which uses its ratio to choose the
 * cell size and resets the map to the identity. Records are then pushed in cell order, so that the
 * nth belongs to cell n. Conveyor moves permute the map instead of the vector, and the backup is
 * read through the same map. The chosen boosters are separate and survive clearAllData.
 */
#include "base/CGameRunningDataMgr.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

namespace {
constexpr int kEditorWidth = 640;
constexpr int kEditorHeight = 960;
} // namespace

CGameRunningDataMgr::CGameRunningDataMgr()
{
    m_DummyBlank.m_nIndex = kNoCell;
}

void CGameRunningDataMgr::InitWindowData(int width, int height, bool levelEditor)
{
    m_bLevelEditor = levelEditor;
    m_nWindowWidth = levelEditor ? kEditorWidth : width;
    m_nWindowHeight = levelEditor ? kEditorHeight : height;
    // Dividing as integers would turn 960 / 640 into 1 instead of 1.5.
    m_fScreenRatio = static_cast<float>(static_cast<double>(m_nWindowHeight) / m_nWindowWidth);
}

void CGameRunningDataMgr::InitStageBaseData(int blankType, float windowWidth)
{
    const BoardGeometry board = LayOutBoard(blankType, m_bLevelEditor ? kEditorWidth : windowWidth, m_fScreenRatio);
    m_nXlineNum = board.shape.rows;
    m_nYLineNum = board.shape.columns;
    m_nUpDownDis = board.cellSize;
    m_nOneBlankHigh = board.cellSize;
    m_nOneBlankWidth = board.cellSize;
    m_nBlankTypeFlag = board.largeCells ? 1 : 0;
    m_BlankData = board.centres;
    // This undoes the exchanges of earlier conveyor moves; without it, new records would be found
    // under the wrong cells.
    m_vecIndexMap.resize(CellCount());
    std::iota(m_vecIndexMap.begin(), m_vecIndexMap.end(), 0);
}

int CGameRunningDataMgr::GetStageRealLineY(const std::vector<BlankDes>& initScene) const
{
    int firstUsed = m_nYLineNum;
    for (int index = 0; index < std::min(CellCount(), static_cast<int>(initScene.size())); ++index) {
        if (initScene[index].Exists())
            firstUsed = std::min(firstUsed, CellOf(index).m_nCol);
    }
    // The right side is taken to be as empty as the left: 9 columns whose first used one is column
    // 1 give 7.
    return m_nYLineNum - 2 * firstUsed;
}

int CGameRunningDataMgr::getCurrentStageID(bool mainLevels, int currentStage) const
{
    return mainLevels ? m_nCurrentStageID : currentStage;
}

void CGameRunningDataMgr::clearAllData()
{
    // The index map and the backup stay as they are; InitStageBaseData is what resets the map.
    m_mapDropPoints.clear();
    m_vecBlankInfo.clear();
    m_vecElementTypes.clear();
}

void CGameRunningDataMgr::PushBlankDesInfo(BlankDes record)
{
    m_vecBlankInfo.push_back(std::move(record));
}

void CGameRunningDataMgr::InitBakArray()
{
    // The copy keeps storage order, so the one map fits both vectors. A later conveyor move
    // redirects backup lookups too, but renews the index and position only in the live records,
    // until the next copy.
    m_vecBakBlankInfo = m_vecBlankInfo;
}

void CGameRunningDataMgr::RechargeDataInSeq(const std::vector<int>& path)
{
    // One index off the board cancels the whole move, since the exchanges below index the map
    // directly. An empty path must stop here because size() - 1 would wrap around.
    if (path.empty() || !std::ranges::all_of(path, [this](int index) { return IsCell(index); }))
        return;
    // A place keeps its position, which the board's set-up may have lifted off the cell's centre.
    std::vector<std::pair<std::int16_t, std::int16_t>> positions;
    // Positions are read before the exchanges, while each index still leads to its old record.
    for (const int index : path)
        positions.emplace_back(getSomeBlankInfo(index).m_sPosX, getSomeBlankInfo(index).m_sPosY);
    // Exchanges keep the map a permutation even if a level lists a cell twice.
    for (std::size_t i = path.size() - 1; i > 0; --i)
        std::swap(m_vecIndexMap[path[i]], m_vecIndexMap[path[i - 1]]);
    // For path {3, 4, 5} on an identity map, cell 5 now leads to record 4, cell 4 to record 3 and
    // cell 3 to record 5. Each record then takes the index and position of its new cell.
    for (std::size_t i = 0; i < path.size(); ++i) {
        BlankDes& record = getSomeBlankInfo(path[i]);
        record.m_nIndex = path[i];
        std::tie(record.m_sPosX, record.m_sPosY) = positions[i];
    }
}

void CGameRunningDataMgr::MoveDataFromTo(int a, int b)
{
    RechargeDataInSeq({a, b});
}

void CGameRunningDataMgr::CopyData(std::vector<BlankDes>& out) const
{
    // Appends to what `out` already holds, in storage order rather than cell order.
    out.insert(out.end(), m_vecBlankInfo.begin(), m_vecBlankInfo.end());
}

void CGameRunningDataMgr::AcquireCurrentSeq(std::vector<int>& out) const
{
    // Looping over the colours outside and the cells inside gives ascending order without
    // duplicates, however the records are stored.
    for (int color = ElementColor::First; color < ElementColor::Last; ++color) {
        const auto coveredInColor = [color](const BlankDes& cell) {
            return cell.m_nFixedBlockType != BlockType::None && cell.m_nColor == color;
        };
        if (std::ranges::any_of(m_vecBlankInfo, coveredInColor))
            out.push_back(color);
    }
}

void CGameRunningDataMgr::InitDropFlagsArrays(std::map<int, int>& counts) const
{
    for (const auto& dropPoint : m_mapDropPoints)
        counts.try_emplace(dropPoint.first, 1);
}

bool CGameRunningDataMgr::ChooseItem(int id, bool free)
{
    if (const auto chosen = std::ranges::find(m_vecUseItemData, id); chosen != m_vecUseItemData.end()) {
        m_vecUseItemData.erase(chosen);
        // The free mark must go with the choice, or the same booster chosen again from stock would
        // still count as free.
        std::erase(m_vecFreeItems, id);
        return false;
    }
    m_vecUseItemData.push_back(id);
    if (free)
        m_vecFreeItems.push_back(id);
    return true;
}

bool CGameRunningDataMgr::GetItemChooseStatus(int id) const
{
    return CheckIntInArray(id, m_vecUseItemData);
}

bool CGameRunningDataMgr::WasChosenFree(int id) const
{
    return CheckIntInArray(id, m_vecFreeItems);
}

void CGameRunningDataMgr::UseChoosedItems()
{
    // Both lists are emptied together, so that no free mark outlives its choice.
    m_vecUseItemData.clear();
    m_vecFreeItems.clear();
}
