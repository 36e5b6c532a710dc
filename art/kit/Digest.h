#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace art {

/// A short name for some content: equal content, equal name.
inline std::string Digest(std::string_view content)
{
    return fmt::format("{:016x}", std::hash<std::string_view>{}(content));
}

} // namespace art
