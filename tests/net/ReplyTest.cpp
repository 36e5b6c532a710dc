/*
 * Feeds plain JSON texts to Reply and checks what its accessors make of wrong, missing or
 * oversized values. An accessor answers such input with an empty optional or an empty list, so
 * callers can chain lookups without testing each step.
 */
#include "net/Reply.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace net {
namespace {

using std::nullopt;

TEST(Reply, OnlyAnObjectWithAnIntegerCodeIsReadable)
{
    // A missing code counts as 0, but one of the wrong type makes the whole reply unreadable. A
    // code other than 0 hides the player ID. 4294967303 is 2^32 + 7, which would pass for player 7
    // if it were cut to 32 bits. The 100,000 nested arrays must be turned down, not exhaust the
    // stack.
    const struct {
        std::string body;
        std::optional<int> code;
        std::optional<int> playerID;
    } cases[] = {
        {R"({"playerid":7})", 0, 7},
        {R"({"ec":0,"playerid":7})", 0, 7},
        {R"({"ec":3,"playerid":7})", 3, nullopt},
        {R"({"ec":0})", 0, nullopt},
        {R"({"playerid":"7"})", 0, nullopt},
        {R"({"playerid":4294967303})", 0, nullopt},
        {R"({"ec":"0","playerid":7})", nullopt, nullopt},
        {R"({"ec":null})", nullopt, nullopt},
        {R"({"ec":0.5})", nullopt, nullopt},
        {R"({"ec":0,"playerid":7)", nullopt, nullopt},
        {"[]", nullopt, nullopt},
        {"", nullopt, nullopt},
        {R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", nullopt, nullopt},
    };
    for (const auto& [body, code, playerID] : cases) {
        // Shortened so that a failure does not print the 200,000 brackets of the last case.
        SCOPED_TRACE(body.substr(0, 40));
        EXPECT_EQ(Reply::FromPlain(body).Code(), code);
        EXPECT_EQ(Reply::FromPlain(body).PlayerID(), playerID);
    }
}

TEST(Reply, WronglyTypedMembersReadAsMissing)
{
    const Reply reply = Reply::FromPlain(R"({"n":5,"big":5000000000,"huge":1e300,"text":"{\"k\":2}","list":[1]})");
    EXPECT_EQ(reply["text"].Embedded()["k"].Int(), 2);
    EXPECT_EQ(reply["big"].Float(), 5e9f);
    // 1e300 is beyond the range of a float, and reads as missing instead of as infinity.
    EXPECT_EQ(reply["huge"].Float(), nullopt);
    EXPECT_EQ(reply["text"].Float(), nullopt);
    EXPECT_EQ(reply["n"].Text(), nullopt);
    EXPECT_FALSE(reply["n"]["deeper"]["still"].Exists());
    EXPECT_FALSE(reply["list"].Embedded().Exists());
    EXPECT_TRUE(reply["list"].Members().empty());
    EXPECT_TRUE(reply["text"].Elements().empty());
}

TEST(Reply, TimeNeedsAnIntegerAndNoError)
{
    EXPECT_EQ(Reply::FromPlain(R"({"error":false,"time":9})").ServerTime(), 9);
    EXPECT_EQ(Reply::FromPlain(R"({"error":true,"time":9})").ServerTime(), nullopt);
    EXPECT_EQ(Reply::FromPlain(R"({"error":false,"time":"9"})").ServerTime(), nullopt);
}

TEST(Reply, CentsSaturate)
{
    // Converting a float outside the range of int is undefined in C++, so the limits and NaN need
    // answers of their own. 3e38 times 100 would even overflow the float itself.
    EXPECT_EQ(ToCents(0.3f), 30);
    EXPECT_EQ(ToCents(3e38f), INT_MAX);
    EXPECT_EQ(ToCents(-1e20f), INT_MIN);
    EXPECT_EQ(ToCents(NAN), 0);
}

} // namespace
} // namespace net
