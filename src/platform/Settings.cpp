#include "platform/Settings.h"

#include "engine/services/Files.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <regex>

namespace {

[[noreturn]] void Refuse(const toml::source_region& where, std::string_view reason)
{
    const std::string file = where.path ? *where.path : "settings";
    throw SettingsError(fmt::format("{}, line {}: {}", file, where.begin.line, reason));
}

/// A letter, digit, dot, dash, underscore or tilde: what a name in an address may hold as it stands.
bool IsUnreserved(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~").find(c) != std::string_view::npos;
}

bool IsIpv6Address(std::string_view text)
{
    // A link's zone may follow, as "%25" and its name.
    const std::size_t zone = text.find("%25");
    if (zone != std::string_view::npos) {
        const std::string_view name = text.substr(zone + 3);
        if (name.empty() || !std::ranges::all_of(name, IsUnreserved)) {
            return false;
        }
    }
    std::array<unsigned char, 16> address{};
    return inet_pton(AF_INET6, std::string(text.substr(0, zone)).c_str(), address.data()) == 1;
}

/// Any byte beyond ASCII may be part of an international name.
bool IsHostName(std::string_view host)
{
    return !host.empty() &&
           std::ranges::all_of(host, [](char c) { return static_cast<unsigned char>(c) >= 0x80 || IsUnreserved(c); });
}

bool IsPort(std::string_view text)
{
    constexpr unsigned kHighest = 65535;
    unsigned port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && port >= 1 && port <= kHighest;
}

bool IsThisComputer(std::string_view host)
{
    static const std::regex kLoopback(R"(127(\.\d{1,3}){3})");
    return host == "localhost" || host == "[::1]" || std::regex_match(host.begin(), host.end(), kLoopback);
}

/// What is wrong with an address, as the end of a sentence that starts with the setting's name; empty if nothing is.
/// An empty address is none, and every request to it fails.
std::string UrlProblem(std::string_view url)
{
    constexpr std::size_t kLongest = 2000;
    constexpr std::string_view kSchemes =
        "must be an https:// address (plain http:// is accepted only for this computer)";
    if (url.empty()) {
        return {};
    }
    if (url.size() > kLongest) {
        return fmt::format("must be no longer than {} characters", kLongest);
    }
    if (url.find_first_of(" \t\n\v\f\r") != std::string_view::npos) {
        return "must hold no blanks";
    }
    const bool plain = url.starts_with("http://");
    if (!plain && !url.starts_with("https://")) {
        return std::string(kSchemes);
    }
    const std::string_view scheme = plain ? "http://" : "https://";
    const std::string_view rest = url.substr(scheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t user = authority.rfind('@');
    const std::string_view place = user == std::string_view::npos ? authority : authority.substr(user + 1);

    std::string_view host = place.substr(0, place.find(':'));
    if (place.starts_with('[')) {
        const std::size_t close = place.find(']');
        if (close == std::string_view::npos) {
            return "must close the bracket round its IPv6 address";
        }
        if (!IsIpv6Address(place.substr(1, close - 1))) {
            return "must hold an IPv6 address between its brackets";
        }
        host = place.substr(0, close + 1);
        if (close + 1 < place.size() && place[close + 1] != ':') {
            return "must have nothing but a port between its IPv6 address's bracket and its path";
        }
    } else if (host.empty()) {
        return fmt::format("must name its host after {}", scheme);
    } else if (!IsHostName(host)) {
        return "must name its host in letters, digits, dots and dashes";
    }
    if (host.size() < place.size() && !IsPort(place.substr(host.size() + 1))) {
        return "must give its port as a whole number from 1 to 65535";
    }
    if (plain && (user != std::string_view::npos || !IsThisComputer(host))) {
        return std::string(kSchemes);
    }
    return {};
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

    /// A text for the player to read: the blanks round it are dropped, so one of blanks alone is none.
    std::string Wording() const
    {
        std::string text = Text();
        constexpr std::string_view kBlanks = " \t\r\n";
        text.erase(text.find_last_not_of(kBlanks) + 1);
        text.erase(0, text.find_first_not_of(kBlanks));
        return text;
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
        std::string url = Text();
        const std::string problem = UrlProblem(url);
        Require(problem.empty(), problem);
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
    {"support_contact", [](Settings& s, const Entry& e) { s.m_supportContact = e.Wording(); }},
};

[[noreturn]] void RefuseUnreadable(const std::filesystem::path& file, int error)
{
    throw SettingsError(fmt::format("Cannot read {}: {}.", file.string(), std::strerror(error)));
}

void RequireRegularFile(const std::filesystem::path& file, const struct stat& status)
{
    if (const std::string_view problem = engine::KindProblem(status.st_mode); !problem.empty()) {
        throw SettingsError(fmt::format("{} {}: the settings must be a plain text file.", file.string(), problem));
    }
}

/// Opened for reading without waiting for a writer, and closed as it goes.
struct OpenFile {
    explicit OpenFile(const std::filesystem::path& file)
        : descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~OpenFile()
    {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

/// The text of the file, or nothing if there is none. Anything but a regular file is refused before it is opened,
/// since a named pipe would hold the launch until something wrote to it, and again after, in case it was swapped.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file)
{
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        RefuseUnreadable(file, errno);
    }
    RequireRegularFile(file, status);

    const OpenFile opened(file);
    const int descriptor = opened.descriptor;
    if (descriptor < 0) {
        RefuseUnreadable(file, errno);
    }
    if (fstat(descriptor, &status) != 0) {
        RefuseUnreadable(file, errno);
    }
    RequireRegularFile(file, status);

    std::string text;
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = read(descriptor, buffer.data(), buffer.size())) > 0) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    if (count < 0) {
        RefuseUnreadable(file, errno);
    }
    return text;
}

toml::table Parse(const std::string& text, const std::filesystem::path& file)
{
    try {
        return toml::parse(text, file.string());
    } catch (const toml::parse_error& error) {
        // The parser goes on to quote what it read, which may be part of a secret.
        const std::string_view reason = error.description();
        Refuse(error.source(), reason.substr(0, std::min(reason.find(", saw"), reason.find(": '"))));
    }
}

} // namespace

void Settings::Load(const std::filesystem::path& file)
{
    const std::optional<std::string> text = ReadRegularFile(file);
    if (!text) {
        return;
    }
    for (const auto& [name, value] : Parse(*text, file)) {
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
