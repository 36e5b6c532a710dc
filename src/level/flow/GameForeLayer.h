#pragma once

#include "engine/scene/Layer.h"

#include <deque>

/// Lies between the background and the level, and remembers for a moment the areas that shimmer with heat.
/// It draws nothing.
class GameForeLayer : public engine::Layer {
public:
    static inline engine::Handle<GameForeLayer> p_sGameLayer;

    bool init() override;
    void AddShowRect(engine::Rect area) { m_vecAreas.push_back({m_fElapsed, area}); }

private:
    struct HotArea {
        float since;
        engine::Rect area;
    };

    void ProcessTimeSheduler(float seconds);

    std::deque<HotArea> m_vecAreas; ///< Oldest first.
    float m_fElapsed = 0;
};
