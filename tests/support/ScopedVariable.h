#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets an environment variable, or unsets it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_pName(name)
    {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        Set(value);
    }

    ~ScopedVariable() { Set(m_old ? m_old->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(m_pName, value, 1) : unsetenv(m_pName); }

    const char* m_pName;
    std::optional<std::string> m_old;
};
