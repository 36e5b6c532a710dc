#pragma once

#include <optional>
#include <string>
#include <string_view>

// A packed file is the text's length in four little-endian bytes, then the text as one zlib stream.

std::string PackXml(std::string_view text);

/// Nothing when the bytes are too few, damaged, or hold more text than their length says.
std::optional<std::string> UnpackXml(std::string_view packed);
