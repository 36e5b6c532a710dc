#pragma once

#include "platform/backend/LocalServer.h"
#include "platform/desktop/DesktopJava.h"
#include "platform/desktop/OverlayCards.h"

namespace platform {

/// Everything outside the game that a desktop lacks. While this lives the game has a Java side, and every endpoint
/// that the settings leave open leads to the local back-end.
class StandIns {
public:
    /// The local back-end's file in the home folder.
    static constexpr const char* kAccountsFile = "backend.db";

    /// With an empty path the accounts are not kept. Load the settings first.
    explicit StandIns(const std::filesystem::path& accountsFile);
    ~StandIns();
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    /// Sends every request to the local back-end, whatever the settings say, and has it fail them all.
    void GoOffline();

    desktop::DesktopJava& Java() { return m_java; }
    backend::LocalServer& Server() { return m_server; }

private:
    void ServeOpenEndpoints();

    backend::LocalServer m_server;
    desktop::OverlayCards m_cards;
    desktop::DesktopJava m_java;
};

} // namespace platform
