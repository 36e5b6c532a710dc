#include "platform/Settings.h"

#include "engine/services/Files.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>

namespace {

[[noreturn]] void Refuse(const toml::source_region& where, std::string_view reason)
{
    const std::string file = where.path ? *where.path : "settings";
    throw SettingsError(fmt::format("{}, line {}: {}", file, where.begin.line, reason));
}

constexpr std::string_view kSchemes = "must be an https:// address (plain http:// is accepted only for this computer)";
constexpr std::string_view kPort = "must give its port as a whole number from 1 to 65535";
constexpr std::string_view kIpv6 = "must hold an IPv6 address between its brackets";
constexpr std::string_view kControl = "must hold no control characters";

/// An address as libcurl reads it.
class ParsedUrl {
public:
    ParsedUrl() = default;
    ParsedUrl(const ParsedUrl&) = delete;
    ParsedUrl& operator=(const ParsedUrl&) = delete;
    ~ParsedUrl() { curl_url_cleanup(m_pUrl); }

    /// Read as the transfers read it, but a missing scheme is a mistake here, where the transfers would guess one.
    CURLUcode Parse(const std::string& url)
    {
        return m_pUrl ? curl_url_set(m_pUrl, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME)
                      : CURLUE_OUT_OF_MEMORY;
    }

    /// Adds a field to the query, after an "&" if it has one. The first "=" parts the name from the value, and
    /// everything else that a query cannot hold as it is gets escaped, a blank as a form writes it, "+".
    CURLUcode AppendField(const std::string& field)
    {
        return curl_url_set(m_pUrl, CURLUPART_QUERY, field.c_str(), CURLU_APPENDQUERY | CURLU_URLENCODE);
    }

    std::optional<std::string> Part(CURLUPart part, unsigned int flags = 0) const
    {
        char* text = nullptr;
        const CURLUcode code = curl_url_get(m_pUrl, part, &text, flags);
        // libcurl may leave a text behind even when it fails, as it does for a host that it cannot convert.
        std::optional<std::string> kept;
        if (code == CURLUE_OK && text) {
            kept = text;
        }
        curl_free(text);
        return kept;
    }

private:
    CURLU* m_pUrl = curl_url();
};

/// Whether a part of an address, once its escapes are decoded, holds a NUL.
bool DecodesToNul(const std::optional<std::string>& part)
{
    if (!part) {
        return false;
    }
    int length = 0;
    char* decoded = curl_easy_unescape(nullptr, part->c_str(), static_cast<int>(part->size()), &length);
    const bool nul = decoded != nullptr && std::memchr(decoded, '\0', static_cast<std::size_t>(length)) != nullptr;
    curl_free(decoded);
    return nul;
}

/// What stands between the scheme and the path, as written: a refusal's message points into it.
std::string_view Authority(std::string_view url)
{
    const std::size_t scheme = url.find("://");
    const std::string_view rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
    return rest.substr(0, rest.find_first_of("/?#"));
}

/// Why libcurl refuses an address, in the words of the part that is wrong.
std::string ParseProblem(std::string_view url, CURLUcode code)
{
    const std::string_view authority = Authority(url);
    const std::size_t close = authority.find(']');
    switch (code) {
    case CURLUE_BAD_SCHEME:
    case CURLUE_UNSUPPORTED_SCHEME:
    case CURLUE_NO_SCHEME:
    case CURLUE_BAD_SLASHES:
    case CURLUE_BAD_FILE_URL: return std::string(kSchemes);
    case CURLUE_NO_HOST: return fmt::format("must name its host after {}://", url.substr(0, url.find(':')));
    case CURLUE_BAD_IPV6:
        return close == std::string_view::npos ? "must close the bracket round its IPv6 address" : std::string(kIpv6);
    case CURLUE_BAD_PORT_NUMBER:
        if (close != std::string_view::npos && close + 1 < authority.size() && authority[close + 1] != ':') {
            return "must have nothing but a port between its IPv6 address's bracket and its path";
        }
        return std::string(kPort);
    case CURLUE_BAD_HOSTNAME:
        // libcurl ends the user part at its first @, so a later one falls in the host.
        if (std::ranges::count(authority, '@') > 1) {
            return "must write an @ in its user name or password as %40";
        }
        return "must name its host in letters, digits, dots and dashes";
    default: return fmt::format("cannot be read as an address ({})", curl_url_strerror(code));
    }
}

/// Whether the transfers send to this computer, and past any proxy, an address whose host libcurl reads as this.
/// libcurl writes every spelling of an IP address in one form, "127.1" as "127.0.0.1", and the transfers keep
/// "localhost", 127.0.0.0/8 and ::1 from any proxy. A name that merely looks like one of them, "localhost." or
/// "127.0.0.256", goes to the resolver.
bool IsThisComputer(const std::string& host)
{
    constexpr unsigned kLoopbackNetwork = 127;
    constexpr int kNetworkShift = 24;
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> kNetworkShift == kLoopbackNetwork;
    }
    return host == "[::1]" || strcasecmp(host.c_str(), "localhost") == 0;
}

/// What is wrong with an address, as the end of a sentence that starts with the setting's name; empty if nothing is.
/// An empty address is none, and every request to it fails. Whatever passes, the transfers send to as it reads here.
std::string UrlProblem(std::string_view url)
{
    constexpr std::size_t kLongest = 2000;
    if (url.empty()) {
        return {};
    }
    if (url.size() > kLongest) {
        return fmt::format("must be no longer than {} characters", kLongest);
    }
    if (url.find_first_of(" \t\n\v\f\r") != std::string_view::npos) {
        return "must hold no blanks";
    }
    // A NUL would end the address that the transfers hand over early, and libcurl refuses the others.
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7f;
    const auto control = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < kFirstPrintable || byte == kDelete;
    };
    if (std::ranges::any_of(url, control)) {
        return std::string(kControl);
    }
    ParsedUrl parsed;
    if (const CURLUcode code = parsed.Parse(std::string(url)); code != CURLUE_OK) {
        return ParseProblem(url, code);
    }
    const std::string scheme = parsed.Part(CURLUPART_SCHEME).value_or("");
    if (scheme != "https" && scheme != "http") {
        return std::string(kSchemes);
    }
    // libcurl turns an international name into the one it looks up only as far as the locale lets it, and the game
    // keeps the C locale, so every request to one would fail.
    if (!parsed.Part(CURLUPART_HOST, CURLU_PUNYCODE)) {
        return "must write its host in ASCII, an international name in its xn-- form";
    }
    // libcurl takes port 0, which no server listens on.
    if (parsed.Part(CURLUPART_PORT) == "0") {
        return std::string(kPort);
    }
    // libcurl reads "%25]" as a zone called 25; the writer of the escape meant a zone and forgot its name.
    if (Authority(url).find("%25]") != std::string_view::npos) {
        return std::string(kIpv6);
    }
    const std::optional<std::string> user = parsed.Part(CURLUPART_USER);
    const std::optional<std::string> password = parsed.Part(CURLUPART_PASSWORD);
    // libcurl keeps a login as it is written, and decodes it only to send it, when it refuses a NUL in it.
    if (DecodesToNul(user) || DecodesToNul(password)) {
        return std::string(kControl);
    }
    const bool login = user || password;
    if (scheme == "http" && (login || !IsThisComputer(parsed.Part(CURLUPART_HOST).value_or("")))) {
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

    /// A text that goes out in a request. libcurl escapes every byte of it, control characters too, and the far end
    /// reads them back, but a NUL would end the text that libcurl is handed.
    std::string Sendable() const
    {
        std::string text = Text();
        Require(text.find('\0') == std::string::npos, "must hold no NUL character");
        return text;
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
    {"time_service_token", [](Settings& s, const Entry& e) { s.m_timeServiceToken = e.Sendable(); }},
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
    if (service.empty()) {
        return {};
    }
    // Built by libcurl, so that the service's own query is kept, its fragment stays after the query, and the token
    // arrives as it is written.
    ParsedUrl url;
    if (url.Parse(service) != CURLUE_OK || url.AppendField("op=getTime") != CURLUE_OK ||
        url.AppendField("sign=" + m_timeServiceToken) != CURLUE_OK) {
        return {};
    }
    return url.Part(CURLUPART_URL).value_or("");
}
