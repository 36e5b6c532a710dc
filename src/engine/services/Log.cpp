#include "engine/services/Log.h"

#include <SDL_log.h>
#include <alsa/asoundlib.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

struct Journal {
    Journal() { logger.set_pattern("%^%l%$: %v"); }

    std::recursive_mutex mutex;
    spdlog::logger logger{"glimmix", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const LogListener::Callback*> listeners;
    std::unordered_set<std::string> loggedErrors;
};

Journal& TheJournal()
{
    static Journal journal;
    return journal;
}

spdlog::level::level_enum ToSpdlog(LogLevel level)
{
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

void HearSdl(void* /*unused*/, int /*category*/, SDL_LogPriority priority, const char* message)
{
    constexpr LogLevel kLevels[] = {LogLevel::Debug,   LogLevel::Debug, LogLevel::Debug, LogLevel::Info,
                                    LogLevel::Warning, LogLevel::Error, LogLevel::Error};
    const auto index = static_cast<std::size_t>(priority);
    Log(index < std::size(kLevels) ? kLevels[index] : LogLevel::Error, std::string("SDL: ") + message);
}

/// SQLite tells each failure to its caller too, which says in its own words what it could not do; only its notices and
/// warnings stand on their own.
void HearSqlite(void* /*unused*/, int code, const char* message)
{
    const int kind = code & 0xff;
    const bool aside = kind == SQLITE_NOTICE || kind == SQLITE_WARNING;
    Log(aside ? LogLevel::Info : LogLevel::Debug, std::string("SQLite: ") + message);
}

/// SDL opens the audio device through ALSA, which tells of each step that failed, such as every card it could not find
/// on a machine without sound; SDL then says in its own words that there is no device, and the game runs silent.
void HearAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int error, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    if (error != 0)
        text += std::string(": ") + snd_strerror(error);
    Log(LogLevel::Debug, "ALSA: " + text);
}

/// SDL and ALSA would print their messages on standard error by themselves, and SQLite would keep its own; all come to
/// the log. SQLite takes a log only before it starts, which the first store to open makes it do, so this is done as the
/// program starts.
[[maybe_unused]] const bool g_bLibrariesHeard = [] {
    SDL_LogSetOutputFunction(&HearSdl, nullptr);
    snd_lib_error_set_handler(&HearAlsa);
    return sqlite3_config(SQLITE_CONFIG_LOG, &HearSqlite, nullptr) == SQLITE_OK;
}();

} // namespace

void Log(LogLevel level, const std::string& text)
{
    Journal& journal = TheJournal();
    const std::lock_guard lock(journal.mutex);
    journal.logger.log(ToSpdlog(level), spdlog::string_view_t(text));
    for (const LogListener::Callback* listener : journal.listeners)
        (*listener)(level, text);
}

void SetLogThreshold(LogLevel level)
{
    TheJournal().logger.set_level(ToSpdlog(level));
}

bool IsNewError(const std::string& text)
{
    const std::lock_guard lock(TheJournal().mutex);
    return TheJournal().loggedErrors.insert(text).second;
}

void ForgetLoggedErrors()
{
    const std::lock_guard lock(TheJournal().mutex);
    TheJournal().loggedErrors.clear();
}

LogListener::LogListener(Callback callback) : m_fnCallback(std::move(callback))
{
    const std::lock_guard lock(TheJournal().mutex);
    TheJournal().listeners.push_back(&m_fnCallback);
}

LogListener::~LogListener()
{
    const std::lock_guard lock(TheJournal().mutex);
    std::erase(TheJournal().listeners, &m_fnCallback);
}

} // namespace engine
