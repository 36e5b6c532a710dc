#include "tools/editor/EntryRange.h"

#include <fmt/core.h>

#include <cstdlib>

namespace editor {

std::optional<int> EntryRange::Read(std::string_view text) const
{
    // Saturates, so that a number too long for any whole number of the file is refused rather than cut.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    if (number < least || number > most)
        return std::nullopt;
    return static_cast<int>(number);
}

std::string EntryRange::Refusal() const
{
    return fmt::format("{} must be from {} to {}.", what, least, most);
}

} // namespace editor
