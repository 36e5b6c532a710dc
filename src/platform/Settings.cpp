#include "platform/Settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <regex>

namespace {

[[noreturn]] void Refuse(const toml::source_region& where, std::string_view reason)
{
    const std::string file = where.path ? *where.path : "settings";
    throw SettingsError(fmt::format("{}, line {}: {}", file, where.begin.line, reason));
}

/// One line of the file. No message repeats a value, since some are secrets.
struct Entry {
    std::string_view name;
    const toml::node& value;

    std::string Text() const
    {
        const auto* text = value.as_string();
        if (!text) {
            Fail("must be a text in quotes");
        }
        return text->get();
    }

    int Number(int lowest, int highest) const
    {
        const auto number = value.value_exact<std::int64_t>();
        if (!number || *number < lowest || *number > highest) {
            Fail(fmt::format("must be a whole number from {} to {}", lowest, highest));
        }
        return static_cast<int>(*number);
    }

    std::string Url() const
    {
        static const std::regex kAllowed(
            R"(https://[^/\s]\S*|http://(localhost|127(\.\d{1,3}){3}|\[::1\])(:\d+)?(/\S*)?)");
        constexpr std::size_t kLongest = 2000;
        std::string url = Text();
        Require(url.empty() || (url.size() <= kLongest && std::regex_match(url, kAllowed)),
                "must be an https:// address (plain http:// is accepted only for this computer)");
        return url;
    }

    void Require(bool holds, std::string_view rule) const
    {
        if (!holds) {
            Fail(rule);
        }
    }

    [[noreturn]] void Fail(std::string_view rule) const { Refuse(value.source(), fmt::format("{} {}", name, rule)); }
};

using Setter = void (*)(Settings&, const Entry&);

const std::map<std::string_view, Setter> kSetters{
    {"backend_url", [](Settings& s, const Entry& e) { s.m_backendUrl = e.Url(); }},
    {"time_service_url", [](Settings& s, const Entry& e) { s.m_timeServiceUrl = e.Url(); }},
    {"gift_code_url", [](Settings& s, const Entry& e) { s.m_giftCodeUrl = e.Url(); }},
    {"time_service_token", [](Settings& s, const Entry& e) { s.m_timeServiceToken = e.Text(); }},
    {"scramble_key", [](Settings& s, const Entry& e) { s.m_nScrambleKey = e.Number(100, 999); }},
    {"channel", [](Settings& s, const Entry& e) { s.m_channel = e.Text(); }},
    {"version_code", [](Settings& s, const Entry& e) { s.m_nVersionCode = e.Number(0, INT32_MAX); }},
    {"package_name", [](Settings& s, const Entry& e) { s.m_packageName = e.Text(); }},
    {"support_contact", [](Settings& s, const Entry& e) { s.m_supportContact = e.Text(); }},
};

toml::table Parse(const std::filesystem::path& file)
{
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        // The parser goes on to quote what it read, which may be part of a secret.
        const std::string_view reason = error.description();
        Refuse(error.source(), reason.substr(0, std::min(reason.find(", saw"), reason.find(": '"))));
    }
}

} // namespace

void Settings::Load(const std::filesystem::path& file)
{
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return;
    }
    for (const auto& [name, value] : Parse(file)) {
        const auto setter = kSetters.find(name.str());
        if (setter == kSetters.end()) {
            Refuse(value.source(), fmt::format("there is no setting called {}", name.str()));
        }
        setter->second(*this, {name.str(), value});
    }
}

bool Settings::UsesOnlineParameters() const
{
    return m_channel != "mabo" && m_channel != "zelu";
}

std::string Settings::VersionCodeText() const
{
    return std::to_string(m_nVersionCode);
}

std::string Settings::VersionName() const
{
    constexpr int kMajor = 100'000'000;
    constexpr int kMinor = 1'000;
    return fmt::format("{}.{}.{:03}", m_nVersionCode / kMajor, m_nVersionCode % kMajor / kMinor,
                       m_nVersionCode % kMinor);
}

std::string Settings::TimeRequestUrl() const
{
    const std::string service = m_timeServiceUrl.value_or("");
    return service.empty() ? "" : service + "?op=getTime&sign=" + m_timeServiceToken;
}
