#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are no UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t character);
/// Where the last character starts.
std::size_t LastCharacterOffset(std::string_view text);

} // namespace engine
