/*
 * Fills the economy tables, the daily awards and the chests from the roots of their XML files.
 * Small readers turn one element into one value, and the public functions hand them to Insert or
 * Append to be run on the records. Nothing is cleared first, so what the caller's tables and lists
 * already hold stays there.
 */
#include "data/loaders/Loaders.h"

namespace loaders {
namespace {

ItemList Award(XmlElement element)
{
    return element.Items("Award");
}

ItemList Cost(XmlElement element)
{
    return element.Items("Cost");
}

sShopData ReadShopItem(XmlElement item)
{
    return {.Path = item.Text("Path"), .Path1 = item.Text("Path1"), .Value = item.Items("Value")};
}

// Falls back on 5, 11, 22 and 35. The array fixes the count at four, and the copy into a vector
// matches the list that ReadEconomy appends to.
std::vector<int> ReadNodeThresholds(XmlElement element)
{
    const auto thresholds = element.Tuple<std::array<int, 4>, 4>("Award", {5, 11, 22, 35});
    return {thresholds.begin(), thresholds.end()};
}

} // namespace

// One root fills two targets: RankLevel and SpNodeAwardNeed go to stateLists, the rest to economy.
// The record elements differ by table: Day for LoginAward, Stage for StageAward, and Award for the
// other three.
void ReadEconomy(XmlElement root, sEconomicData& economy, EconomyStateLists& stateLists)
{
    const XmlElement single = root.Child("SinglePara");
    AppendAll(economy.ThreeStarAward, Award(single.Child("ThreeStarAward")));
    AppendAll(economy.VideoAward, Award(single.Child("VideoAward")));
    AppendAll(stateLists.RankLevel, single.Child("RankLevel").Ints("Award"));
    AppendAll(stateLists.SpNodeAwardNeed, ReadNodeThresholds(single.Child("SpAwardNodeAwardNeed")));
    AppendAll(economy.InitAward, Award(single.Child("InitAward")));
    AppendAll(economy.WelcomeBackAward, Award(single.Child("WelcomeBackAward")));
    AppendAll(economy.UpdateVersionAward, Award(single.Child("UpdateVersionAward")));
    AppendAll(economy.NewPlayerAward, Award(single.Child("NewPlayerAward")));
    AppendAll(economy.RedEnvelopeShow, single.Child("RedEnvelopeShow").Ints("Value"));
    AppendAll(economy.SpAward, single.Child("SpAward").WeightedItems("Award"));

    root.Child("LoginAward").Insert("Day", "Id", economy.LoginAward, Award);
    root.Child("PassChapter").Insert("Award", "Id", economy.PassChapter, Award);
    root.Child("ThreeStar").Insert("Award", "Id", economy.ThreeStar, Award);
    root.Child("GiftBoxs").Insert("Award", "Id", economy.GiftBoxs, Award);
    root.Child("StageAward").Insert("Stage", "Id", economy.StageAward, Award);
}

// Shares its target with ReadEconomy and ReadShop, but the three fill different members, so their
// order does not matter.
void ReadCosts(XmlElement root, sEconomicData& economy)
{
    AppendAll(economy.RecoverCost, Cost(root.Child("SinglePara").Child("RecoverCost")));
    root.Child("ItemCosts").Insert("ItemCost", "Id", economy.ItemCosts, Cost);
    root.Child("ChapterNeed").Insert("Chapter", "Id", economy.ChapterNeed, Cost);
}

void ReadShop(XmlElement root, sEconomicData& economy)
{
    root.Child("ShopItems").Insert("Item", "Id", economy.ShopItems, ReadShopItem);
}

void ReadDailyAwards(XmlElement root, ItemTable& days)
{
    root.Child("Items").Insert("Item", "Id", days, Award);
}

void ReadChests(XmlElement root, ChestTables& chests)
{
    const XmlElement level = root.Child("LevelAwardInfo");
    AppendAll(chests.LevelNeed, level.Child("LevelNeed").Ints("Value"));
    // These awards have no Id, so an award is known only by its place in the list.
    level.Child("Awards").Append("Item", chests.LevelAwards, Award);

    const XmlElement star = root.Child("StarAwardInfo");
    // The present value is the default, so a file without StarNeed leaves it unchanged.
    chests.StarNeed = star.Int("StarNeed", chests.StarNeed);
    star.Child("Awards").Append("Item", chests.StarAwards, Award);
}

} // namespace loaders
