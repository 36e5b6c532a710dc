/*
 * Stacks the chapters on one tall axis and draws it in table cells of equal height.
 * `CaculateBigstageBorder` sums the chapter heights, and `TopOf`, the chapter count and the
 * placing of pieces rely on those sums, so it has to run before the table is filled. For a cell,
 * `FillFragment` asks which chapters touch it and `DrawChapter` adds their pieces, in the end
 * state for unlocked levels and the initial state otherwise. That choice depends on the current
 * chapter and level, so the two `Goto` methods reload before they scroll.
 */
#include "tools/mapviewer/MapFragments.h"

#include "base/Saturate.h"
#include "data/CConfigFileMgr.h"
#include "engine/Engine.h"
#include "tools/mapviewer/MapPieces.h"

using namespace engine;

namespace {

constexpr int kIsland = 0;
constexpr int kIslandHeight = 500;
constexpr int kFragmentsPerPage = 100;
constexpr int kFirstFragmentZ = 1000;
/// How far above the bottom of the view a level is shown.
constexpr int kFocusHeight = 550;

int FragmentLength()
{
    return std::max(CConfigFileMgr::instance()->Editor.FragmentLength, 1);
}

const BigStageActionInfo* FindChapter(int chapter)
{
    return FindRecord(CConfigFileMgr::instance()->getSelectStageActionInfo(), chapter);
}

void AddAcross(Node& cell, const char* picture, int y)
{
    cell.Add<Sprite>(picture).Anchored(anchors::kBottom).At(MapFragments::kViewSize.width / 2, y);
}

void AddEndChild(Node& cell, const StageActionInfo& child, Vec2 at)
{
    Node& node = AddMapPiece(cell, child, at);
    if (child.Type != MapPieceArmature || child.RandomRange.empty())
        return;
    // The handler keeps its own copy of the record, because a reload of the configuration may
    // clear the original while the armature still plays.
    OnMovementEnd(static_cast<Armature&>(node), [child](Armature& armature) {
        armature.Stop();
        StartIdleLoop(armature, child, child.TimeLimit);
    });
}

} // namespace

void MapFragments::CaculateBigstageBorder()
{
    // Heights of 1000 and 1200 give 500, 1500, 2700. The index serves as the chapter number, which
    // holds only while the chapter ids run from 1 without gaps.
    m_vecBigStageBorder = {kIslandHeight};
    for (const auto& [id, chapter] : CConfigFileMgr::instance()->getSelectStageActionInfo())
        m_vecBigStageBorder.push_back(SaturatingAdd(m_vecBigStageBorder.back(), chapter.Border));
}

void MapFragments::AddTableView()
{
    const auto fragmentCount = [] {
        // Counted when the table asks: two page records give 100 * 2 + 1 = 201 fragments.
        return kFragmentsPerPage * static_cast<int>(CConfigFileMgr::instance()->getSelectStageShowInfo().size()) + 1;
    };
    TableSource source{.count = fragmentCount,
                       .cellSize = [](int) { return Size(kViewSize.width, FragmentLength()); },
                       .fill = [this](Node& cell, int index) { FillFragment(cell, index); }};
    m_pTableView.Remove();
    m_pTableView = m_layer.Add<TableView>(kViewSize, std::move(source));
    m_pTableView->Reload();
}

void MapFragments::GotoSmallStage(int level)
{
    m_pTableView->Reload();
    // Level 0 has no record of its own, so the view goes to level 1. A level the chapter lacks
    // leaves the scroll position alone.
    if (level == 0)
        level = 1;
    if (Level(level))
        SetOffset(GetOffset(m_nBigStage, level));
}

void MapFragments::GotoBigStage(int chapter)
{
    m_pTableView->Reload();
    if (chapter >= kIsland && chapter <= ChapterCount())
        SetOffset(GetOffset(chapter, 1));
}

float MapFragments::GetOffset(int chapter, int level) const
{
    const BigStageActionInfo* record = FindChapter(chapter);
    if (!record || !record->Stages.contains(level))
        return 0;
    const SelectStageInfo& page = FindOrEmpty(CConfigFileMgr::instance()->getSelectStageShowInfo(), chapter);
    // Level ids start at 1, positions at 0. If chapter 1 ends at 1500 and the level lies 300 above
    // that, y is 1800 and the offset 550 - 1800 = -1250. Below 550 the offset stays 0, so the map
    // is not pulled up past its start.
    const int y = TopOf(chapter - 1) + FindOrEmpty(page.Poss, level - 1).m_nCol;
    return static_cast<float>(std::min(0, kFocusHeight - y));
}

std::vector<int> MapFragments::CaculateCurTableContains(int bottom, int top) const
{
    std::vector<int> chapters;
    if ((bottom <= 0 && 0 <= top) || (bottom <= kIslandHeight && kIslandHeight <= top))
        chapters.push_back(kIsland);
    for (int chapter = 1; chapter <= ChapterCount(); ++chapter) {
        // Both ends count: a chapter from 500 to 1500 also belongs to the fragment that begins at
        // 1500.
        if (TopOf(chapter) >= bottom && TopOf(chapter - 1) <= top)
            chapters.push_back(chapter);
    }
    return chapters;
}

int MapFragments::LevelCount() const
{
    return Chapter() ? static_cast<int>(Chapter()->Stages.size()) : 0;
}

const BigStageActionInfo* MapFragments::Chapter() const
{
    return FindChapter(m_nBigStage);
}

const OneStageActionInfo* MapFragments::Level(int level) const
{
    return Chapter() ? FindRecord(Chapter()->Stages, level) : nullptr;
}

int MapFragments::TopOf(int chapter) const
{
    // A number outside the table gives 0, so callers may pass `chapter - 1` without a check of
    // their own.
    return chapter >= kIsland && chapter <= ChapterCount() ? m_vecBigStageBorder[chapter] : 0;
}

Node* MapFragments::CellOf(int level) const
{
    const int* index = FindRecord(m_mapStageCell, level);
    return index ? m_pTableView->CellAt(*index) : nullptr;
}

Vec2 MapFragments::PlaceOf(const MapPieceView& piece) const
{
    return Vec2(piece.PosX, piece.PosY) + Vec2(0, TopOf(m_nBigStage - 1));
}

void MapFragments::FillFragment(Node& cell, int index)
{
    // `DrawChapter` reads the index back from the tag. Lower fragments get the higher z, so a
    // piece that sticks out of the top of its cell is drawn over the next one.
    cell.Tagged(index).Z(kFirstFragmentZ - index);
    AddAcross(cell, "GameSceneEditor/ScenePreview_Line2.png", 0);
    const int bottom = index * FragmentLength();
    for (const int chapter : CaculateCurTableContains(bottom, bottom + FragmentLength())) {
        if (chapter == kIsland)
            AddAcross(cell, "SelectStage/SelectStage_MiniIsland.png", 0);
        else if (chapter < m_nBigStage || (chapter == m_nBigStage && m_nSmallStage != 0))
            DrawChapter(cell, chapter);
    }
}

void MapFragments::DrawChapter(Node& cell, int chapter)
{
    // The chapter's start as seen from this cell: with fragments of 500, a chapter starting at
    // 1500 has 500 in cell 2 and 0 in cell 3. It is negative in the cells above.
    const int start = TopOf(chapter - 1) - cell.Tag() * FragmentLength();
    const auto placeOf = [start](const MapPieceView& piece) { return Vec2(piece.PosX, piece.PosY) + Vec2(0, start); };
    const auto isInside = [&cell](float y) { return y >= 0 && y <= cell.Height(); };
    if (isInside(static_cast<float>(start)))
        AddAcross(cell, "GameSceneEditor/ScenePreview_Line.png", start);

    const BigStageActionInfo* record = FindChapter(chapter);
    if (!record)
        return;
    for (const auto& [id, level] : record->Stages) {
        // With the current level at 3, levels 1 and 2 of the current chapter are unlocked and 3 is
        // not; earlier chapters are unlocked throughout.
        const bool unlocked = chapter < m_nBigStage || id < m_nSmallStage;
        const StageActionInfo& status = unlocked ? level.EndStatus : level.InitStatus;
        if (!isInside(placeOf(status).y))
            continue;
        m_mapStageCell[id] = cell.Tag();
        // Only a locked piece carries its level id as tag.
        AddMapPiece(cell, status, placeOf(status)).Tagged(unlocked ? kNoTag : id);
        if (!unlocked)
            continue;
        // The children go into the cell of their level's piece, even where their own place lies
        // outside it.
        for (const StageActionInfo& child : level.EndChild)
            AddEndChild(cell, child, placeOf(child));
    }
}
