/*
 * Converts between UTF-8 bytes and code points, and finds where the last character of a text
 * begins.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;

bool IsContinuation(char byte)
{
    return (byte & 0xc0) == 0x80;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the sequence length: 0xE4 has three, its low bits give 4, and the
        // bytes 0xB8 0xAD extend that to 0x4E2D.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = length == 0 ? 0 : length - 1;
        // A byte that does not continue the sequence is left for the next round, so a cut-off
        // character costs one replacement and swallows nothing after it.
        for (; missing > 0 && at < text.size() && IsContinuation(text[at]); --missing) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        const bool valid = missing == 0 && length != 1 && length <= 4 && character <= kLastCharacter;
        characters.push_back(valid ? character : kReplacement);
    }
    return characters;
}

std::string EncodeUtf8(char32_t character)
{
    if (character < 0x80) {
        return std::string(1, static_cast<char>(character));
    }
    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    for (int i = length - 1; i > 0; --i, character >>= 6) {
        bytes[i] = static_cast<char>(0x80 | (character & 0x3f));
    }
    // The shift puts the length marker in the low byte: for three bytes 0xE0, which with 4 gives
    // 0xE4.
    bytes[0] = static_cast<char>(0xff00 >> length | character);
    return bytes;
}

// Steps back over continuation bytes; an empty text answers 0.
std::size_t LastCharacterOffset(std::string_view text)
{
    std::size_t offset = text.empty() ? 0 : text.size() - 1;
    while (offset > 0 && IsContinuation(text[offset])) {
        --offset;
    }
    return offset;
}

} // namespace engine
