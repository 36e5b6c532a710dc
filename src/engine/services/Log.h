#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes one line to standard error. Safe on any thread.
void Log(LogLevel level, const std::string& text);

/// Lines below this level are not printed. Listeners hear them all the same.
void SetLogThreshold(LogLevel level);

template <typename... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// True the first time that it is asked about a text, counted from the last ForgetLoggedErrors.
bool IsNewError(const std::string& text);
void ForgetLoggedErrors();

/// For what would otherwise repeat at every use, such as a missing picture.
template <typename... Args>
void LogErrorOnce(fmt::format_string<Args...> format, Args&&... args)
{
    const std::string text = fmt::format(format, std::forward<Args>(args)...);
    if (IsNewError(text))
        Log(LogLevel::Error, text);
}

/// Hears every line for as long as it lives.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, const std::string&)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback m_fnCallback;
};

} // namespace engine
