/*
 * Runs Xvfb as a child process through a pipe and stops it when the object dies.
 */
#pragma once

#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <string>

/// An X server of the test's own.
class VirtualDisplay {
public:
    /// The screen is WxHxDEPTH.
    explicit VirtualDisplay(const std::string& screen = "800x600x24")
        : m_pServer(popen(
              fmt::format("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 {} 2>/dev/null", screen).c_str(), "r"))
    {
        // The shell prints its own id and exec keeps that id for Xvfb, whose display number
        // follows on the same pipe, so this read blocks until both arrive.
        m_bStarted = std::fscanf(m_pServer, "%d %d", &m_nProcess, &m_nNumber) == 2;
    }

    ~VirtualDisplay()
    {
        if (m_bStarted) {
            kill(m_nProcess, SIGTERM);
        }
        // pclose waits for the child to end, so the signal must go first.
        pclose(m_pServer);
    }

    bool HasStarted() const { return m_bStarted; }
    std::string Name() const { return fmt::format(":{}", m_nNumber); }

private:
    std::FILE* m_pServer;
    int m_nProcess = 0;
    int m_nNumber = 0;
    bool m_bStarted = false;
};
