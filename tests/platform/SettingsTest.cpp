#include "platform/Settings.h"

#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/HttpTransfers.h"
#include "platform/backend/LocalServer.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <ranges>

namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

/// Why the text is refused; empty when it is taken.
std::string Load(Settings& settings, const std::string& text)
{
    const TempFolder home;
    engine::WriteFile(home / "settings.toml", text);
    try {
        settings.Load(home / "settings.toml");
    } catch (const SettingsError& error) {
        return error.what();
    }
    return {};
}

TEST(Settings, TakesWhatIsSetAndKeepsTheRest)
{
    Settings settings;
    settings.Load("/nowhere/settings.toml");
    EXPECT_FALSE(settings.UsesOnlineParameters());
    EXPECT_EQ(Load(settings, "channel = 'other'\ngift_code_url = ''\ntime_service_token = 'abc.1'\n"
                             "time_service_url = 'https://time.example:8085/api'"),
              "");
    EXPECT_TRUE(settings.UsesOnlineParameters());
    EXPECT_EQ(settings.m_giftCodeUrl, "");
    EXPECT_EQ(settings.m_backendUrl, std::nullopt);
    EXPECT_EQ(settings.TimeRequestUrl(), "https://time.example:8085/api?op=getTime&sign=abc.1");
    EXPECT_EQ(settings.VersionName(), "6.0.065");
}

TEST(Settings, TheSupportContactLosesTheBlanksRoundItSoBlanksAloneAreNone)
{
    const std::pair<const char*, const char*> cases[] = {
        {"'   '", ""},
        {"\"\\t \\n\"", ""},
        {"'  help@glimmix.example \t'", "help@glimmix.example"},
        {"'Write to us, or call'", "Write to us, or call"},
    };
    for (const auto& [value, wanted] : cases) {
        Settings settings;
        EXPECT_EQ(Load(settings, std::string("support_contact = ") + value), "") << value;
        EXPECT_EQ(settings.m_supportContact, wanted) << value;
    }
}

/// A TOML text, with its control characters escaped.
std::string Quoted(std::string_view value)
{
    std::string text = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\')
            text += fmt::format("\\u{:04x}", byte);
        else
            text += c;
    }
    return text + "\"";
}

/// What the transfers do with an address: whether libcurl takes it, and the addresses of the sockets that it would
/// open. None is opened, so nothing leaves the test.
struct Destination {
    bool taken = false;
    std::vector<std::string> sockets;
};

constexpr const char* kProxy = "http://192.0.2.1:3128";
constexpr const char* kProxyAddress = "192.0.2.1";

/// Sent past `proxy`, or past the one that the environment names when that is null. The names that the tests use
/// stand for addresses of their own, so that a socket tells them apart from the proxy and no resolver is asked.
Destination Send(const std::string& url, const char* proxy = kProxy)
{
    Destination destination;
    CURL* easy = curl_easy_init();
    engine::SetAddress(easy, url);
    if (proxy)
        curl_easy_setopt(easy, CURLOPT_PROXY, proxy);
    curl_slist* names = curl_slist_append(nullptr, "game.example:443:192.0.2.7");
    names = curl_slist_append(names, "other.example:443:192.0.2.8");
    curl_easy_setopt(easy, CURLOPT_RESOLVE, names);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &destination.sockets);
    const auto open = [](void* sockets, curlsocktype, curl_sockaddr* address) -> curl_socket_t {
        std::array<char, INET6_ADDRSTRLEN> text{};
        const void* bytes = address->family == AF_INET6
                                ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&address->addr)->sin6_addr)
                                : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&address->addr)->sin_addr);
        inet_ntop(address->family, bytes, text.data(), text.size());
        static_cast<std::vector<std::string>*>(sockets)->emplace_back(text.data());
        return CURL_SOCKET_BAD;
    };
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, +open);
    const CURLcode result = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(names);
    destination.taken = result != CURLE_URL_MALFORMAT && result != CURLE_UNSUPPORTED_PROTOCOL;
    return destination;
}

bool IsLoopback(const std::string& address)
{
    return address.starts_with("127.") || address == "::1";
}

TEST(Settings, PlainHttpIsOnlyForThisComputerAndReachesItPastAProxy)
{
    const std::pair<std::string, bool> cases[] = {
        {"https://game.example:10301/wx/v1", true},
        {"http://127.0.0.1:8000/wx/v1", true},
        {"http://localhost/wx/v1", true},
        {"http://[::1]:8000", true},
        {"http://LOCALHOST/", true},
        {"http://[0:0:0:0:0:0:0:1]/", true},
        {"http://127.1:8000/", true},
        {"http://0x7f.0.0.1/", true},
        {"http://127.0.1.1:8000/", true},
        {"http://[::1%25lo]:8000/", true},
        {"http://game.example/wx/v1", false},
        {"http://127.0.0.1.game.example/", false},
        {"http://localhost:80@game.example/", false},
        {"http://localhost./", false},
        {"http://127.0.0.256/", false},
        {"http://[::ffff:127.0.0.1]/", false},
        {"http://game.example#@localhost/", false},
        {"game.example", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& [url, accepted] : cases) {
        Settings settings;
        EXPECT_EQ(Load(settings, "backend_url = " + Quoted(url)).empty(), accepted) << url;
        if (!accepted || !url.starts_with("http:"))
            continue;
        const Destination destination = Send(url);
        EXPECT_TRUE(destination.taken) << url;
        EXPECT_THAT(destination.sockets,
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Truly(IsLoopback))))
            << url;
    }
}

TEST(Settings, TheUsersNoProxyListIsKeptAndThisComputerIsAddedToIt)
{
    const ScopedVariable httpProxy("http_proxy", kProxy);
    const ScopedVariable httpsProxy("https_proxy", kProxy);
    struct Case {
        const char* lower;
        const char* upper;
        bool gameDirect;
        bool otherDirect;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, false},
        {"game.example", nullptr, true, false},
        {nullptr, "game.example", true, false},
        // libcurl reads the lower-case list first, and takes an empty one as none.
        {"other.example", "game.example", false, true},
        {"", "game.example", true, false},
        {".example", nullptr, true, true},
        {"other.example game.example", nullptr, true, true},
        // "*" alone is every host; in a list it is the name of one.
        {"*", nullptr, true, true},
        {nullptr, "*", true, true},
        {"*,other.example", nullptr, false, true},
    };
    for (const auto& [lower, upper, gameDirect, otherDirect] : cases) {
        const ScopedVariable lowerList("no_proxy", lower);
        const ScopedVariable upperList("NO_PROXY", upper);
        const std::string trace =
            fmt::format("no_proxy={} NO_PROXY={}", lower ? lower : "(unset)", upper ? upper : "(unset)");
        const std::tuple<const char*, const char*, bool> hosts[] = {
            {"https://game.example/", "192.0.2.7", gameDirect},
            {"https://other.example/", "192.0.2.8", otherDirect},
        };
        for (const auto& [url, address, direct] : hosts) {
            EXPECT_THAT(Send(url, nullptr).sockets, testing::ElementsAre(direct ? address : kProxyAddress))
                << trace << " " << url;
        }
        for (const char* url : {"http://127.0.0.1:8000/", "http://127.0.1.1/", "http://localhost/", "http://[::1]/"}) {
            EXPECT_THAT(Send(url, nullptr).sockets,
                        testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Truly(IsLoopback))))
                << trace << " " << url;
        }
    }
}

using QueryFields = std::vector<std::pair<std::string, std::string>>;

/// The fields of an address's query, read as a form's, where "+" stands for a blank. libcurl's own decoding of the
/// whole query refuses control characters, and would lose what tells a field's "&" from the next field.
QueryFields FieldsOf(const std::string& url)
{
    CURLU* parsed = curl_url();
    char* query = nullptr;
    QueryFields fields;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_QUERY, &query, 0) == CURLUE_OK) {
        const auto decoded = [](std::string text) {
            std::ranges::replace(text, '+', ' ');
            int length = 0;
            char* bytes = curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length);
            std::string plain(bytes, static_cast<std::size_t>(length));
            curl_free(bytes);
            return plain;
        };
        for (const auto field : std::views::split(std::string_view(query), '&')) {
            const std::string_view text(field.begin(), field.end());
            const std::size_t equals = std::min(text.find('='), text.size());
            fields.emplace_back(decoded(std::string(text.substr(0, equals))),
                                decoded(std::string(text.substr(std::min(equals + 1, text.size())))));
        }
    }
    curl_free(query);
    curl_url_cleanup(parsed);
    return fields;
}

const std::string kTokens[] = {
    "glimmixplay.0123456789abcdef",
    "",
    // What no address holds as it is.
    "a b",
    "a\tb",
    "a\rb",
    "a\nb",
    "\x7f",
    "b\u00fccher",
    // What a query reads as its own.
    "a#b",
    "a&b",
    "a=b",
    "a+b",
    "a?b",
    "100%",
    "%2B",
};

TEST(Settings, TheTimeRequestSendsTheTokenAsWrittenWhereverTheServiceIs)
{
    const std::pair<std::string, QueryFields> services[] = {
        {"https://time.example/api", {}},
        {"https://time.example/v2/time/api", {}},
        {"https://time.example/api?key=1&x=a+b", {{"key", "1"}, {"x", "a b"}}},
        {"https://time.example/api#top", {}},
        {"https://time.example:8085/api", {}},
        {"https://time.example:8085", {}},
        {"http://127.0.0.1:8000/api", {}},
    };
    for (const auto& [service, fields] : services) {
        for (const std::string& token : kTokens) {
            Settings settings;
            ASSERT_EQ(Load(settings, fmt::format("time_service_url = {}\ntime_service_token = {}", Quoted(service),
                                                 Quoted(token))),
                      "");
            const std::string url = settings.TimeRequestUrl();
            QueryFields wanted = fields;
            wanted.insert(wanted.end(), {{"op", "getTime"}, {"sign", token}});
            EXPECT_EQ(FieldsOf(url), wanted) << service << " " << Quoted(token);
            EXPECT_TRUE(Send(url).taken) << service << " " << Quoted(token);
        }
    }
}

TEST(Settings, TheLocalTimeServiceKnowsEveryTokenThatTheGameSends)
{
    engine::ManualClock clock;
    for (const std::string& token : kTokens) {
        const backend::LocalServer server(clock, {.timeToken = token});
        Settings settings;
        settings.m_timeServiceUrl = server.TimeServiceUrl();
        settings.m_timeServiceToken = token;
        engine::Http http(clock);
        http.SetLockStep(std::chrono::seconds(5));
        std::optional<engine::HttpResponse> reply;
        http.Send({.url = settings.TimeRequestUrl()},
                  [&reply](const engine::HttpResponse& response) { reply = response; });
        http.Deliver();
        ASSERT_TRUE(reply) << Quoted(token);
        EXPECT_THAT(reply->body, HasSubstr("\"error\":false")) << Quoted(token);
    }
}

TEST(Settings, ATokenThatARequestCannotCarryStopsTheLaunchUnshown)
{
    Settings settings;
    EXPECT_THAT(
        Load(settings, "# mine\ntime_service_token = \"s3cr3t\\u0000t0k3n\""),
        testing::AllOf(testing::EndsWith("settings.toml, line 2: time_service_token must hold no NUL character"),
                       Not(HasSubstr("s3cr3t")), Not(HasSubstr("t0k3n"))));
}

TEST(Settings, AnAddressIsReadAsOneAndItsMessageNamesThePartThatIsWrong)
{
    constexpr const char* kSchemes = "must be an https:// address (plain http:// is accepted only for this computer)";
    constexpr const char* kBrackets = "must close the bracket round its IPv6 address";
    constexpr const char* kIpv6 = "must hold an IPv6 address between its brackets";
    constexpr const char* kPort = "must give its port as a whole number from 1 to 65535";
    constexpr const char* kHost = "must name its host after https://";
    constexpr const char* kHostName = "must name its host in letters, digits, dots and dashes";
    constexpr const char* kAt = "must write an @ in its user name or password as %40";
    constexpr const char* kAscii = "must write its host in ASCII, an international name in its xn-- form";
    constexpr const char* kBlanks = "must hold no blanks";
    constexpr const char* kControl = "must hold no control characters";
    // Whether libcurl's transfer takes the address tells apart a refusal of what would fail at every request from
    // one of the game's own rules.
    constexpr bool kFails = false;
    constexpr bool kRule = true;
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"https://host:10301/wx/v1", "", true},
        {"https://host:8085/api", "", true},
        {"https://[::1]:8443/x", "", true},
        {"https://127.0.0.1/", "", true},
        {"https://game.example/wx/v1?channel=zelu&page=2", "", true},
        {"https://game.example?page=2", "", true},
        {"https://game.example#top", "", true},
        {"https://player:word@game.example/", "", true},
        {"https://[fe80::1%25eth0]:8443/", "", true},
        {"https://[fe80::1%eth0]/", "", true},
        {"https://xn--bcher-kva.example/", "", true},
        {"https://game_1.example:1", "", true},
        {"https://game.example:65535/", "", true},
        {"https://host:/x", "", true},
        {"HTTPS://game.example", "", true},
        {"http://127.0.0.1:8000/wx/v1", "", true},
        {"http://localhost/wx/v1", "", true},
        {"http://[::1]:8000", "", true},
        // An empty address is none: every request to it fails, and it is no mistake in the file.
        {"", "", kFails},
        {"https://", kHost, kFails},
        {"https://:8443/x", kHost, kFails},
        {"https://?page=2", kHost, kFails},
        {"https://player@/x", kHost, kFails},
        {"https://[::1", kBrackets, kFails},
        {"https://[::1/x]", kBrackets, kFails},
        {"https://[game.example]/", kIpv6, kFails},
        {"https://[]:8443", kIpv6, kFails},
        {"https://[::1%25]/", kIpv6, kRule},
        {"https://[::1]8443/", "must have nothing but a port between its IPv6 address's bracket and its path", kFails},
        {"https://host:0/", kPort, kRule},
        {"https://host:65536/", kPort, kFails},
        {"https://host:84a3/", kPort, kFails},
        {"https://host:-1/", kPort, kFails},
        {"https://[::1]:99999/", kPort, kFails},
        {"https://ga[me.example/", kHostName, kFails},
        {"https://game.example]/", kHostName, kFails},
        {"https://a@b@c/", kAt, kFails},
        {"https://b\u00fccher.example/", kAscii, kFails},
        {"https://ga me.example", kBlanks, kFails},
        {"https://game.example/wx v1", kBlanks, kFails},
        {"https://game.example/wx\tv1", kBlanks, kFails},
        {"https://game.example/wx\x01v1", kControl, kFails},
        {"https://game.example/?page=\x1f", kControl, kFails},
        {"https://game.example/#top\x7f", kControl, kFails},
        {"https://pl\x02yer@game.example/", kControl, kFails},
        {"https://ga\x7fme.example/", kControl, kFails},
        // libcurl decodes a login before it sends it, and refuses a NUL in it at every request.
        {"https://pl%00yer@game.example/", kControl, kFails},
        {"https://player:wo%00rd@game.example/", kControl, kFails},
        // The transfers would hand libcurl the address up to the NUL, and send it elsewhere.
        {std::string("https://game.example/wx\0/v1", 27), kControl, kRule},
        {"ftp://game.example", kSchemes, kFails},
        {"game.example", kSchemes, kRule},
        {"http://game.example/wx/v1", kSchemes, kRule},
        {"http://player@localhost/", kSchemes, kRule},
        {"http://[::2]/", kSchemes, kRule},
        {"https://game.example/" + std::string(2000, 'a'), "must be no longer than 2000 characters", kRule},
    };
    for (const auto& [url, rule, taken] : cases) {
        EXPECT_EQ(Send(url).taken, taken) << url;
        for (const char* setting : {"backend_url", "time_service_url", "gift_code_url"}) {
            Settings settings;
            const std::string refusal = Load(settings, fmt::format("# mine\n{} = {}", setting, Quoted(url)));
            if (rule.empty())
                EXPECT_EQ(refusal, "") << setting << " " << url;
            else
                EXPECT_THAT(refusal, testing::EndsWith(fmt::format("settings.toml, line 2: {} {}", setting, rule)))
                    << url;
        }
    }
}

TEST(Settings, AMistakeNamesItsLineAndNeverASecret)
{
    const std::pair<std::string, const char*> cases[] = {
        {"scramble_key = 98765", "from 100 to 999"},
        {"scramble_key = '98765'", "whole number"},
        {"time_service_token = 98765", "in quotes"},
        {"time_service_token = f98765", "Error while parsing"},
        {"time_service_token = '98765", "Error while parsing"},
        {"scramble_key = 98765987659876598765987659876", "Error while parsing"},
        {"chanel = 'zelu'", "no setting called chanel"},
    };
    for (const auto& [line, reason] : cases) {
        Settings settings;
        EXPECT_THAT(Load(settings, "# mine\n" + line),
                    testing::AllOf(HasSubstr("settings.toml, line 2"), HasSubstr(reason), Not(HasSubstr("987"))));
    }
}

/// Why the file is refused, empty when it is taken, or "hangs" when reading it has not ended within two seconds.
std::string LoadInTime(const fs::path& file)
{
    std::future<std::string> reading = std::async(std::launch::async, [&file] {
        Settings settings;
        try {
            settings.Load(file);
        } catch (const SettingsError& error) {
            return std::string(error.what());
        }
        return std::string();
    });
    if (reading.wait_for(std::chrono::seconds(2)) == std::future_status::ready)
        return reading.get();
    // A writer that comes and goes lets a reader that waits on a named pipe go on.
    close(open(file.c_str(), O_WRONLY | O_NONBLOCK));
    reading.wait();
    return "hangs";
}

TEST(Settings, OnlyARegularFileIsReadAndAnythingElseIsNamed)
{
    const TempFolder home;
    const fs::path file = home / "settings.toml";
    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"regular", [&] { engine::WriteFile(file, "channel = 'other'"); }, ""},
        {"missing", [] {}, ""},
        {"folder", [&] { fs::create_directory(file); }, "is a folder"},
        {"named pipe", [&] { mkfifo(file.c_str(), 0600); }, "is a named pipe"},
        {"device", [&] { fs::create_symlink("/dev/null", file); }, "is a device"},
    };
    for (const auto& [kind, make, problem] : cases) {
        fs::remove_all(file);
        make();
        const std::string refusal = LoadInTime(file);
        if (*problem == '\0')
            EXPECT_EQ(refusal, "") << kind;
        else
            EXPECT_THAT(refusal, testing::AllOf(HasSubstr(file.string()), HasSubstr(problem))) << kind;
    }
}

} // namespace
