#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <utility>
#include <vector>

namespace dev {

/// A range of levels on a command line, "7" or "31-40"; anything else is a usage error.
inline std::pair<int, int> ParseLevelRange(const std::string& text)
{
    const std::vector<std::string> ends = CLI::detail::split(text, '-');
    std::pair<int, int> range;
    if (ends.empty() || ends.size() > 2 || !CLI::detail::lexical_cast(ends.front(), range.first) ||
        !CLI::detail::lexical_cast(ends.back(), range.second) || range.first > range.second)
        throw CLI::ValidationError(text, "is not like 7 or 31-40");
    return range;
}

} // namespace dev
