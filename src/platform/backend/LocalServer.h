#pragma once

#include "platform/backend/Switches.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Clock;
}

namespace backend {

/// The back-end, the time service and the gift-code endpoint, served from this process on a free port of 127.0.0.1.
class LocalServer {
public:
    struct Options {
        /// Empty for accounts that are forgotten with the server.
        std::filesystem::path accountsFile;
        int scrambleKey = 0;
        std::string timeToken;
        std::string avatarPicture;
    };

    LocalServer(const engine::Clock& clock, Options options);
    ~LocalServer();

    // Empty when the server could not get a port, which leaves the game offline.
    std::string BackendUrl() const;
    std::string TimeServiceUrl() const;
    std::string GiftCodeUrl() const;
    std::string AvatarUrl() const;

    void SetSwitches(Switches switches);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace backend
