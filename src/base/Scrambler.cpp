// The scrambling that the back-end's protocol asks for. It hides nothing from a determined reader; HTTPS does that.
#include "base/CGamePublic.h"

#include <rapidjson/document.h>

namespace {

void XorWithRollingByte(char* buffer, int length, unsigned first)
{
    for (int i = 0; i < length; ++i) {
        buffer[i] = static_cast<char>(static_cast<unsigned char>(buffer[i]) ^ (first + static_cast<unsigned>(i)));
    }
}

} // namespace

void CGamePublic::bbdd(char* buffer, int length, int key)
{
    XorWithRollingByte(buffer, length, static_cast<unsigned>(key) + static_cast<unsigned>(length));
}

std::string CGamePublic::ddcc(char* buffer, int length, int key)
{
    XorWithRollingByte(buffer, length, static_cast<unsigned>(key));
    return {};
}

int CGamePublic::cab()
{
    return 512;
}

std::string CGamePublic::eedd(const std::string& text)
{
    rapidjson::Document root;
    // Iteratively, so that a deeply nested reply cannot exhaust the stack.
    root.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (root.HasParseError() || !root.IsObject()) {
        return {};
    }
    std::string bytes;
    for (const auto& member : root.GetObject()) {
        if (!member.value.IsInt64()) {
            return {};
        }
        bytes += static_cast<char>(member.value.GetInt64());
    }
    XorWithRollingByte(bytes.data(), static_cast<int>(bytes.size()), 0);
    return bytes.substr(0, bytes.find('\0'));
}
