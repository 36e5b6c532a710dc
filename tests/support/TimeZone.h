#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Sets the local time zone, as a POSIX rule such as "UTC0", for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule)
    {
        if (const char* previous = std::getenv("TZ"))
            m_previous = previous;
        setenv("TZ", rule, 1);
        tzset();
    }

    ~TimeZone()
    {
        if (m_previous)
            setenv("TZ", m_previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> m_previous;
};
