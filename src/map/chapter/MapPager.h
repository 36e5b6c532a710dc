#pragma once

#include <vector>

#include "engine/nodes/ScrollView.h"
#include "map/chapter/MapPart.h"

/// Turns the map sideways a chapter at a time, over a strip of page numbers. Nothing in the game adds it.
class MapPager : public MapPart {
public:
    using MapPart::MapPart;

    void AddPageUpDownButton();
    void AddStageNumNotice();

private:
    void menuPageUpCallback();
    void menuPageDownCallback();
    void TurnTo(float x);
    void AddStageNumMoveShow();
    int& PageIndex() const;

    engine::Handle<engine::ScrollView> m_pPageNumView;
    std::vector<engine::Handle<engine::Node>> m_vecPageNumItems;
    bool m_bPageTurning = false;
};
