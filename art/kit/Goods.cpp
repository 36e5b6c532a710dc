/*
 * Looks up rewards in the game's XML configuration and turns them into icons with amounts. A
 * lookup finds an element, Parse splits its packed attribute into Good records, and GoodIcon and
 * AmountText interpret those by type. A missing file, element or attribute gives an empty list,
 * not an error.
 */
#include "kit/Goods.h"

#include "kit/Packages.h"
#include "kit/Treasure.h"

#include <fmt/core.h>
#include <tinyxml.h>

#include <limits>
#include <sstream>

namespace art {
namespace {

// These are the numbers in the configuration's strings. Good::IsCoins counts on Coins being 0.
enum GoodType : int { Coins = 0, Diamonds = 1, Item = 2, Life = 3, Seed = 4 };

// For such a good the count is a time in seconds, as AmountText reads it.
bool IsUnlimitedLife(const Good& good)
{
    return good.type == Life && good.id >= 100;
}

/// "type,id,count|type,id,count"; what follows a count, such as a weight, is skipped.
std::vector<Good> Parse(const char* text)
{
    std::vector<Good> goods;
    std::istringstream stream(text ? text : "");
    char separator = 0;
    // Stops at the first entry that does not parse and keeps those before it. "0,0,1500|2,3,1,50"
    // gives {0, 0, 1500} and {2, 3, 1}, as ignore() drops the ",50".
    for (Good good{}; stream >> good.type >> separator >> good.id >> separator >> good.count;) {
        goods.push_back(good);
        stream.ignore(std::numeric_limits<std::streamsize>::max(), '|');
    }
    return goods;
}

std::vector<Good> Read(const std::string& file, const char* list, int id, const char* attribute)
{
    TiXmlDocument document;
    document.LoadFile(packages::Project() + "/Resources/config/" + file);
    const TiXmlHandle entries = TiXmlHandle(document.RootElement()).FirstChildElement(list);
    for (const TiXmlElement* entry = entries.FirstChildElement().ToElement(); entry;
         entry = entry->NextSiblingElement()) {
        // The first entry with the id wins. If it lacks the attribute, Parse gets null and returns
        // no goods.
        if (int entryId = 0; entry->Attribute("Id", &entryId) && entryId == id) {
            return Parse(entry->Attribute(attribute));
        }
    }
    return {};
}

std::string WithCommas(int number)
{
    // 1234567 becomes WithCommas(1234) and "567", so "1,234,567". The padding to three digits
    // keeps the zeros in "1,005".
    return number < 1000 ? std::to_string(number) : fmt::format("{},{:03}", WithCommas(number / 1000), number % 1000);
}

} // namespace

std::vector<Good> ShopItemGoods(int id)
{
    return Read("GameShop.xml", "ShopItems", id, "Value");
}

std::vector<Good> GiftBoxGoods(int id)
{
    return Read("GameEcnomic.xml", "GiftBoxs", id, "Award");
}

std::vector<Good> WheelPrizes()
{
    TiXmlDocument document;
    document.LoadFile(packages::Project() + "/Resources/config/GameEcnomic.xml");
    // The handle passes a null down the chain, so only the end needs a check.
    const TiXmlElement* wheel =
        TiXmlHandle(document.RootElement()).FirstChildElement("SinglePara").FirstChildElement("SpAward").ToElement();
    return Parse(wheel ? wheel->Attribute("Award") : nullptr);
}

std::string AmountText(const Good& good)
{
    if (IsUnlimitedLife(good)) {
        return good.count < 3600 ? fmt::format("{}min", good.count / 60) : fmt::format("{}h", good.count / 3600);
    }
    return good.IsCoins() ? WithCommas(good.count) : fmt::format("x{}", good.count);
}

Drawing GoodIcon(const Good& good, double size)
{
    switch (good.type) {
    case Coins: return CoinPile(size, 6);
    case Diamonds: return Diamond(size);
    case Item: return Booster(good.id, size);
    case Life: return IsUnlimitedLife(good) ? EndlessHeart(size) : Heart(size);
    case Seed: return SeedPacket(size);
    default: return WateringCan(size);
    }
}

std::vector<Drawing> CountedGoods(const std::vector<Good>& goods, double size)
{
    std::vector<Drawing> icons;
    for (const Good& good : goods) {
        icons.push_back(Counted(GoodIcon(good, size), AmountText(good)));
    }
    return icons;
}

} // namespace art
