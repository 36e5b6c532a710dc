/*
 * Splits a script line into words once, in the constructor, and then hands them out from left to
 * right. The number readers go through Text, so a word counts as taken even if it then fails to
 * parse.
 */
#include "drive/Arguments.h"

#include <charconv>

namespace drive {
namespace {

constexpr std::string_view kSpaces = " \t\r";

/// Reads up to the closing quote, and moves `line` past it.
std::string TakeQuoted(std::string_view& line)
{
    std::string text;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        // A backslash makes the next character literal, except that \n becomes a line break.
        if (line[i] == '\\' && i + 1 < line.size())
            text += line[++i] == 'n' ? '\n' : line[i];
        else
            text += line[i];
    }
    throw Failure("a quote is not closed");
}

// The whole word must be a number that fits: "12px" fails for both types, and "3.5" fails as an
// int. from_chars takes no leading plus, so it is skipped.
template <class Value>
Value Parse(const std::string& text)
{
    Value value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
    if (result.ec != std::errc() || result.ptr != end)
        throw Failure("\"{}\" is not the number wanted here", text);
    return value;
}

} // namespace

Arguments::Arguments(std::string_view line)
{
    while (true) {
        // On a line with only spaces left the search gives npos, which the minimum turns into the
        // rest of the line.
        line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
        // A # starts a comment only at the start of a word: a#b stays one word.
        if (line.empty() || line.front() == '#')
            return;
        if (line.front() == '"') {
            m_vecWords.push_back({TakeQuoted(line), true});
        } else {
            m_vecWords.push_back({std::string(line.substr(0, line.find_first_of(kSpaces)))});
            line.remove_prefix(m_vecWords.back().text.size());
        }
    }
}

bool Arguments::Accept(std::string_view word)
{
    // A quoted word never matches, so a script can pass a keyword as plain text by quoting it.
    if (IsEmpty() || NextIsQuoted() || m_vecWords[m_nNext].text != word)
        return false;
    ++m_nNext;
    return true;
}

std::string Arguments::Text()
{
    if (IsEmpty())
        throw Failure("an argument is missing");
    return m_vecWords[m_nNext++].text;
}

int Arguments::Int()
{
    return Parse<int>(Text());
}

double Arguments::Number()
{
    return Parse<double>(Text());
}

engine::Vec2 Arguments::Point()
{
    const double x = Number();
    return {x, Number()};
}

} // namespace drive
