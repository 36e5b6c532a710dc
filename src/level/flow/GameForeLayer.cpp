/*
 * Starts the timer that, ten times a second, forgets the heat areas older than 2.5 seconds, from
 * the oldest on.
 */
#include "level/flow/GameForeLayer.h"

bool GameForeLayer::init()
{
    Every(0.1f, "ProcessTimeSheduler", [this](float seconds) { ProcessTimeSheduler(seconds); });
    p_sGameLayer = this;
    return true;
}

void GameForeLayer::ProcessTimeSheduler(float seconds)
{
    constexpr float kHotSeconds = 2.5f;
    m_fElapsed += seconds;
    while (!m_vecAreas.empty() && m_fElapsed - m_vecAreas.front().since > kHotSeconds)
        m_vecAreas.pop_front();
}
