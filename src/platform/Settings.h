#pragma once

#include "base/Singleton.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

/// A settings file that cannot be used; the text names the file, the line and the reason.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The build's settings, each of which settings.toml in the home folder may replace.
class Settings : public Singleton<Settings> {
public:
    /// Takes what the file sets; a missing file sets nothing. Throws SettingsError.
    void Load(const std::filesystem::path& file);

    /// Whether the back-end steers advertising and updates: on every channel but "mabo" and "zelu".
    bool UsesOnlineParameters() const;
    /// The version as requests carry it, "600000065".
    std::string VersionCodeText() const;
    /// The version as screens show it, "6.0.065".
    std::string VersionName() const;
    /// The time service's address with the game's fields and the token added to its query; empty when it has none.
    std::string TimeRequestUrl() const;

    // An endpoint that is not set is served by the local back-end; every request to an empty one fails.
    std::optional<std::string> m_backendUrl;
    std::optional<std::string> m_timeServiceUrl;
    std::optional<std::string> m_giftCodeUrl;

    std::string m_timeServiceToken = "glimmixplay.00000000000000000000000000000000";
    int m_nScrambleKey = 417;
    std::string m_channel = "zelu";
    int m_nVersionCode = 600000065;
    std::string m_packageName = "org.glimmix.game";
    std::string m_supportContact; ///< Empty: the cash record page offers no help line.
};
