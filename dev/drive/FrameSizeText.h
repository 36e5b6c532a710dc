/*
 * Turns a written frame size into numbers, or into nothing if it is malformed or not positive.
 */
#pragma once

#include "app/Game.h"

#include <cstdio>
#include <optional>
#include <string>

namespace drive {

/// Reads a size written like "640x960".
inline std::optional<FrameSize> ParseFrameSize(const std::string& text)
{
    FrameSize size;
    char extra = 0;
    // The %c catches trailing text: "640x960" fills two fields, "640x960p" three. Five characters
    // a number keep it within int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) != 2)
        return std::nullopt;
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

} // namespace drive
