#pragma once

#include "data/records/MapAnimations.h"
#include "engine/nodes/TableView.h"

/// The viewer's map: the chapters stacked above the island, cut into the horizontal fragments of a table view.
class MapFragments {
public:
    static constexpr engine::Size kViewSize{640, 960};

    explicit MapFragments(engine::Node& layer) : m_layer(layer) {}

    /// Takes the chapters' heights from the configuration as it is now.
    void CaculateBigstageBorder();
    /// Replaces the table view by a new one.
    void AddTableView();

    /// Each builds the visible fragments anew and scrolls.
    void GotoSmallStage(int level);
    void GotoBigStage(int chapter);

    /// The content offset that shows a level; 0 for an unknown one.
    float GetOffset(int chapter, int level) const;
    float Offset() const { return m_pTableView->ContentOffset().y; }
    void SetOffset(float y) { m_pTableView->SetContentOffset({m_pTableView->ContentOffset().x, y}); }

    /// The chapters that touch a stretch of the map; 0 is the island.
    std::vector<int> CaculateCurTableContains(int bottom, int top) const;
    int ChapterCount() const { return static_cast<int>(m_vecBigStageBorder.size()) - 1; }
    int LevelCount() const;
    /// Of the current chapter. Each is null when the configuration lacks it.
    const BigStageActionInfo* Chapter() const;
    const OneStageActionInfo* Level(int level) const;
    /// The map y at which a chapter ends and the next begins.
    int TopOf(int chapter) const;

    /// The fragment that drew the level; null while that is out of view.
    engine::Node* CellOf(int level) const;
    /// Where a piece of the current chapter lies on the map.
    engine::Vec2 PlaceOf(const MapPieceView& piece) const;
    /// What scrolls with the map, in map coordinates.
    engine::Node& Content() const { return m_pTableView->Container(); }

    int m_nBigStage = 1;
    int m_nSmallStage = 1;

private:
    void FillFragment(engine::Node& cell, int index);
    void DrawChapter(engine::Node& cell, int chapter);

    engine::Node& m_layer;
    engine::Handle<engine::TableView> m_pTableView;
    std::vector<int> m_vecBigStageBorder;
    /// The fragment's index by level id. Chapters share their ids, and the fragment built last holds.
    std::map<int, int> m_mapStageCell;
};
