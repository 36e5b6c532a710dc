#pragma once

#include "engine/scene/Node.h"

/// Lets off six fireworks at random moments and places in the window.
class Fireworks : public engine::Chainable<Fireworks, engine::Node> {
public:
    Fireworks();

    /// Those in the air burn out.
    void Stop() { StopAllTimers(); }

private:
    void FireBombSheduler();

    int m_nFireCount = 0;
};
