/*
 * Checks how XML text is packed and unpacked, how the reader treats malformed documents, and how
 * item lists and keyed tables are read. The packed form starts with a four-byte length, which the
 * tests swap to see what is tolerated. Reading reports through a result, and the element callback
 * is where values are picked up.
 */
#include "data/ReadText.h"
#include "data/xml/PackedXml.h"

using namespace testing;
using namespace std::string_literals;

namespace {

std::string WithLength(const std::string& packed, const std::string& lengthBytes)
{
    return lengthBytes + packed.substr(4);
}

TEST(PackedXml, HoldsTheLengthAndThenTheText)
{
    const std::string text(300, 'x');
    const std::string packed = PackXml(text);
    // 300 is 0x012c, stored low byte first. The s suffix keeps the zero bytes, at which a plain
    // literal would end.
    EXPECT_EQ(packed.substr(0, 4), "\x2c\x01\0\0"s);
    EXPECT_EQ(UnpackXml(packed), text);
    EXPECT_EQ(UnpackXml(WithLength(packed, "\xff\xff\xff\xff")), text) << "a length may be too generous";
    // 0x012b is 299, one short of the text, and is refused rather than giving a cut text.
    EXPECT_EQ(UnpackXml(WithLength(packed, "\x2b\x01\0\0"s)), std::nullopt);
}

TEST(PackedXml, RefusesEveryTruncationAndPlainText)
{
    const std::string packed = PackXml("<Root/>");
    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_EQ(UnpackXml(packed.substr(0, size)), std::nullopt) << size;
    EXPECT_EQ(UnpackXml("<?xml version='1.0'?><Root/>"), std::nullopt);
}

TEST(ReadXml, NeverReadsPartOfAMalformedDocument)
{
    for (const char* text : {"", "<!-- empty -->", "<R><A/>", "<R><A/><B x='1></R>", "<R><A></B></R>", "<R a='\xf0"}) {
        const XmlResult result = ReadXml(text, [&](XmlElement) { ADD_FAILURE() << text; });
        EXPECT_FALSE(result) << text;
    }
}

TEST(ReadXml, EvensOutLineEndsAndStopsAtAZero)
{
    std::string value;
    // The lone < after the zero would make the document malformed if reading went on.
    EXPECT_TRUE(ReadXml("<Any v='a\r\nb\rc\n'/>\0<"s, [&](XmlElement root) { value = root.Text("v"); }));
    EXPECT_EQ(value, "a\nb\nc\n");
}

TEST(ItemLists, FollowTheSplitter)
{
    // An empty field counts as 0, and what follows a number is ignored, as in -3x.
    const std::pair<std::string, std::optional<ItemList>> cases[] = {
        {"", ItemList{}},
        {"0,0,100|", ItemList{{0, 0, 100}}},
        {"0,0,100,", ItemList{{0, 0, 100}}},
        {"0,,5|2, 1, -3x", ItemList{{0, 0, 5}, {2, 1, -3}}},
        {"|0,0,100", std::nullopt},
        {"0,0,100||2,1,1", std::nullopt},
        {"0,0,", std::nullopt},
        {"1,2,3,4", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        ItemList items;
        const XmlResult result = ReadXml("<R v='" + text + "'/>", [&](XmlElement root) { items = root.Items("v"); });
        EXPECT_EQ(result ? std::optional(items) : std::nullopt, expected) << text;
    }
}

TEST(Tables, KeepTheFirstOfAKeyAndStopAtTheFirstFailure)
{
    ItemTable days;
    const XmlResult result = ReadInto(R"(<Items>
        <Item Id="1" Award="0,0,10"/> <Item Id="1" Award="0,0,20"/>
        <Item Id="2" Award="0,0,30|0,0"/>
        <Item Id="3" Award="0,0,40"/></Items>)",
                                      loaders::ReadDailyAwards, days);
    // The second row repeats key 1 and is dropped. The row with Id 2 fails, as 0,0 lacks a field,
    // so Id 3 is never reached.
    EXPECT_EQ(days, (ItemTable{{1, {{0, 0, 10}}}}));
    EXPECT_EQ(result.Error, "line 3: <Item> has no valid Award");
}

} // namespace
