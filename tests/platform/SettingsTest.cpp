#include "platform/Settings.h"

#include "engine/services/Files.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <future>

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

TEST(Settings, PlainHttpIsOnlyForThisComputer)
{
    const std::pair<std::string, bool> cases[] = {
        {"https://game.example:10301/wx/v1", true},
        {"http://127.0.0.1:8000/wx/v1", true},
        {"http://localhost/wx/v1", true},
        {"http://[::1]:8000", true},
        {"http://game.example/wx/v1", false},
        {"http://127.0.0.1.game.example/", false},
        {"http://localhost:80@game.example/", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& [url, accepted] : cases) {
        Settings settings;
        EXPECT_EQ(Load(settings, "backend_url = '" + url + "'").empty(), accepted) << url;
    }
}

TEST(Settings, AnAddressIsReadAsOneAndItsMessageNamesThePartThatIsWrong)
{
    constexpr const char* kSchemes = "must be an https:// address (plain http:// is accepted only for this computer)";
    constexpr const char* kBrackets = "must close the bracket round its IPv6 address";
    constexpr const char* kIpv6 = "must hold an IPv6 address between its brackets";
    constexpr const char* kPort = "must give its port as a whole number from 1 to 65535";
    constexpr const char* kHost = "must name its host after https://";
    constexpr const char* kHostName = "must name its host in letters, digits, dots and dashes";
    constexpr const char* kBlanks = "must hold no blanks";
    const std::pair<std::string, std::string> cases[] = {
        {"https://host:10301/wx/v1", ""},
        {"https://host:8085/api", ""},
        {"https://[::1]:8443/x", ""},
        {"https://127.0.0.1/", ""},
        {"https://game.example/wx/v1?channel=zelu&page=2", ""},
        {"https://game.example?page=2", ""},
        {"https://game.example#top", ""},
        {"https://player:word@game.example/", ""},
        {"https://[fe80::1%25eth0]:8443/", ""},
        {"https://b\u00fccher.example/", ""},
        {"https://game_1.example:1", ""},
        {"https://game.example:65535/", ""},
        {"http://127.0.0.1:8000/wx/v1", ""},
        {"http://localhost/wx/v1", ""},
        {"http://[::1]:8000", ""},
        {"", ""},
        {"https://", kHost},
        {"https://:8443/x", kHost},
        {"https://?page=2", kHost},
        {"https://player@/x", kHost},
        {"https://[::1", kBrackets},
        {"https://[::1/x]", kBrackets},
        {"https://[game.example]/", kIpv6},
        {"https://[]:8443", kIpv6},
        {"https://[::1%25]/", kIpv6},
        {"https://[::1]8443/", "must have nothing but a port between its IPv6 address's bracket and its path"},
        {"https://host:0/", kPort},
        {"https://host:65536/", kPort},
        {"https://host:/x", kPort},
        {"https://host:84a3/", kPort},
        {"https://host:-1/", kPort},
        {"https://[::1]:99999/", kPort},
        {"https://ga[me.example/", kHostName},
        {"https://game.example]/", kHostName},
        {"https://ga me.example", kBlanks},
        {"https://game.example/wx v1", kBlanks},
        {"HTTPS://game.example", kSchemes},
        {"ftp://game.example", kSchemes},
        {"http://game.example/wx/v1", kSchemes},
        {"http://player@localhost/", kSchemes},
        {"http://[::2]/", kSchemes},
        {"https://game.example/" + std::string(2000, 'a'), "must be no longer than 2000 characters"},
    };
    for (const char* setting : {"backend_url", "time_service_url", "gift_code_url"}) {
        for (const auto& [url, rule] : cases) {
            Settings settings;
            const std::string refusal = Load(settings, fmt::format("# mine\n{} = \"{}\"", setting, url));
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
