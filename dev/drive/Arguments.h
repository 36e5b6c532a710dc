#pragma once

#include "engine/geometry/Vec2.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// Ends the run; the reason is printed with the script's line number.
struct Failure : std::runtime_error {
    template <class... Values>
    explicit Failure(fmt::format_string<Values...> format, Values&&... values)
        : std::runtime_error(fmt::format(format, std::forward<Values>(values)...))
    {
    }
};

/// The words of one line, taken from the left. Taking one that is missing or of the wrong kind throws a Failure.
class Arguments {
public:
    /// Splits at spaces. Double quotes keep a text together (with \" and \n inside), and # starts a comment.
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return m_nNext == m_vecWords.size(); }
    bool NextIsQuoted() const { return !IsEmpty() && m_vecWords[m_nNext].quoted; }

    /// Takes the next word only if it is this one, unquoted.
    bool Accept(std::string_view word);
    std::string Text();
    std::string Text(std::string fallback) { return IsEmpty() ? std::move(fallback) : Text(); }
    int Int();
    int Int(int fallback) { return IsEmpty() ? fallback : Int(); }
    double Number();
    double Number(double fallback) { return IsEmpty() ? fallback : Number(); }
    engine::Vec2 Point();

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> m_vecWords;
    std::size_t m_nNext = 0;
};

} // namespace drive
