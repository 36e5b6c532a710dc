#pragma once

#include "platform/backend/Switches.h"
#include "platform/desktop/DesktopJava.h"

#include <deque>
#include <string>

class Game;

namespace dev {

/// The world outside a headless game, which outlasts its restarts: how the stand-ins behave, and what they were sent.
class Surroundings {
public:
    /// Takes charge of a game that has not been launched yet.
    void Attach(Game& game);

    const desktop::Switches& Java() const { return m_java; }
    void SetJava(desktop::Switches switches);
    const backend::Switches& Backend() const { return m_backend; }
    void SetBackend(backend::Switches switches);
    void SetLink(backend::Link link);
    void ShiftServerTime(int seconds);

    /// The latest Java calls, requests and sounds, oldest first: "ads 6 0 0", "request {...}", "sound PATH".
    std::deque<std::string>& Events() { return m_events; }

private:
    void Note(std::string event);

    Game* m_pGame = nullptr;
    desktop::Switches m_java;
    backend::Switches m_backend;
    std::deque<std::string> m_events;
};

} // namespace dev
