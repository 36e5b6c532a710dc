#include "engine/services/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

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
