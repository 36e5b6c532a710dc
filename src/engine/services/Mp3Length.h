#pragma once

#include <chrono>
#include <string_view>

namespace engine {

/// How long an MP3 file plays, from its frame headers and without decoding. Zero when it holds no frame.
std::chrono::nanoseconds Mp3Length(std::string_view bytes);

} // namespace engine
