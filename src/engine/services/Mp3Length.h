#pragma once

#include <chrono>
#include <string_view>

namespace engine {

/// How long an MP3 file plays, from its frame headers and without decoding. Zero when it holds no frame.
std::chrono::nanoseconds Mp3Length(std::string_view bytes);

/// Whether its frames run from its start to its end, with nothing left over but a closing tag, come to the length that
/// its encoder's header states and, where the encoder wrote down a check of the music, still give it. SDL_mixer's
/// decoder prints its complaints about any other on standard error, so such a file is not given to it.
bool Mp3IsWhole(std::string_view bytes);

} // namespace engine
