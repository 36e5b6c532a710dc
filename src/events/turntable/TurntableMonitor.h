#pragma once

namespace engine {
class Node;
}

/// The designer's read-outs, which the editor configuration's test switch turns on.
class TurntableMonitor {
public:
    explicit TurntableMonitor(engine::Node& screen) : m_screen(screen) {}

    static bool IsOn();
    void ShowDrawnSlot(int slot);
    /// Draws ten times as many prizes as the last time, and lists how often each slot came.
    void MakeMonitor();

private:
    engine::Node& m_screen;
    int m_nMonitorSamples = 1;
};
