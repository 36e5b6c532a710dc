#pragma once

#include "map/chapter/BigSelectStageLayer.h"
#include "ui/Screen.h"

/// One concern of the chapter map. It lives as long as the map and puts its nodes and timers there, so their
/// callbacks may capture it.
class MapPart {
public:
    explicit MapPart(BigSelectStageLayer& map) : m_map(map) {}
    MapPart(const MapPart&) = delete;
    MapPart& operator=(const MapPart&) = delete;

protected:
    ~MapPart() = default;

    BigSelectStageLayer& Map() const { return m_map; }
    /// Where the panels over the map go.
    engine::Node& Host() const { return ui::ParentOrScene(m_map); }
    bool IsOpen(int panelTag) const { return Host().ChildByTag(panelTag) != nullptr; }
    int ZAbove(int steps) const { return m_map.ZOrder() + steps; }

private:
    BigSelectStageLayer& m_map;
};
