#pragma once

class GameUILayer;

/// One concern of the home overlay. The overlay owns it; its nodes and timers go on the overlay.
class HomePart {
public:
    explicit HomePart(GameUILayer& home) : m_home(home) {}
    HomePart(const HomePart&) = delete;
    HomePart& operator=(const HomePart&) = delete;

protected:
    ~HomePart() = default;

    GameUILayer& m_home;
};
