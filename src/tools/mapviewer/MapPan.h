#pragma once

#include "tools/mapviewer/MapFragments.h"

/// Scrolls the map evenly, fifty ticks a second. One pan runs at a time.
class MapPan {
public:
    static constexpr int kTicksPerSecond = 50;

    MapPan(engine::Node& layer, MapFragments& map) : m_layer(layer), m_map(map) {}

    /// With no ticks, or no way to go, it arrives at the first tick.
    void Start(float targetOffset, int ticks, engine::Callback<> arrived);
    void Stop();

private:
    void TableMoveSheduler();

    engine::Node& m_layer;
    MapFragments& m_map;
    engine::Callback<> m_arrived;
    float m_fPanEnd = 0;
    float m_fPanStep = 0;
    int m_nTicksLeft = 0;
};
