/*
 * Checks the byte scrambler and the decoder that turns a JSON reply of numbers into text,
 * including replies that must decode to nothing.
 */
#include "base/CGamePublic.h"

#include <gtest/gtest.h>

namespace {

TEST(Scrambler, RollingByteStartsAtKeyPlusLengthAndWraps)
{
    // Zeros make the rolling byte itself visible. It starts at 205, so position 50 holds 255 and
    // the next wraps to 0.
    std::string bytes(300, '\0');
    CGamePublic::bbdd(bytes.data(), 300, 417);
    EXPECT_EQ(bytes.substr(0, 2), "\xCD\xCE"); // 717 mod 256
    EXPECT_EQ(bytes.substr(50, 3), std::string("\xFF\x00\x01", 3));

    // A second pass with the same key undoes the first, and a negative length changes nothing.
    CGamePublic::bbdd(bytes.data(), 300, 417);
    CGamePublic::bbdd(bytes.data(), -1, 417);
    EXPECT_EQ(bytes, std::string(300, '\0'));
}

TEST(Scrambler, DecodesReplies)
{
    // Bytes follow the order of the reply, not of its keys, and wrap at 256: 379 gives 123, as
    // does 123 itself. A single string or fraction empties the whole result. The million brackets
    // must not exhaust the stack.
    const struct {
        std::string reply;
        const char* text;
    } cases[] = {
        {R"({"a":123,"b":124})", "{}"},
        {R"({"z":123,"a":124})", "{}"},
        {R"({"a":379,"b":-132})", "{}"},
        {R"({"a":65,"b":1,"c":65})", "A"},
        {R"({"a":123,"b":"124"})", ""},
        {R"({"a":123,"b":124.5})", ""},
        {R"({"a":123,"b":124)", ""},
        {"{}", ""},
        {"[123,124]", ""},
        {"7", ""},
        {"", ""},
        {std::string(1'000'000, '['), ""},
    };
    for (const auto& [reply, text] : cases) {
        EXPECT_EQ(CGamePublic::eedd(reply), text) << reply.substr(0, 40);
    }
}

} // namespace
