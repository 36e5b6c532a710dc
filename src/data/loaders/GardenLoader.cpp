/*
 * Fills the garden's description from one XML root: bowls, seeds, places, plants, pests and the
 * rules for visiting a friend. ReadGarden hands each section to Insert together with the reader
 * for one of its records, keyed by ID. The visit section is the exception, since it mixes plain
 * values, flat number lists and a table of bowls on one element, and so has its own function.
 * Attribute names follow the files in spelling and in case, which XML tells apart.
 */
#include "data/loaders/Loaders.h"

namespace loaders {
namespace {

FlowerBowl ReadBowl(XmlElement bowl)
{
    return {
        .seedInPos = bowl.Point("seedInPos"),
        .WaterPos = bowl.Point("WaterPos"),
        .doSeedPos = bowl.Point("doSeedPos"),
        .grassPos = bowl.Point("grassPos"),
        .wormPos = bowl.Point("wormPos"),
        .clickAreaPos = bowl.Point("clickAreaPos"),
        .BugEraseIconTagPos = bowl.Point("BugEraseIconTagPos"),
        .GrassEraseIconTagPos = bowl.Point("GrassEraseIconTagPos"),
        .RemoveGrassPos = bowl.Point("RemoveGrassPos"),
        .RemoveBugPos = bowl.Point("RemoveBugPos"),
        .RemovePlantPos = bowl.Point("RemovePlantPos"),
        .StealPlantPos = bowl.Point("StealPlantPos"),
        .HarvestPlantPos = bowl.Point("HarvestPlantPos"),
        .BeStoleMarkPos = bowl.Point("BeStoleMarkPos"),
        .UnLockLevelFontPos = bowl.Point("UnLockLevelFontPos"),
        .Image = bowl.Text("Image"),
        .UnLockImage = bowl.Text("UnLockImage"),
        .clickAreaImg = bowl.Text("clickAreaImg"),
    };
}

// Plants is a list of number pairs, so one kind of seed can lead to several plants.
SeedPlantPair ReadSeedKind(XmlElement seed)
{
    return {.Cost = seed.Int("Cost"), .Image = seed.Text("Image"), .Plants = seed.Tuples<TwoNumber, 2>("Plants")};
}

GardenBowlPoses ReadPlace(XmlElement place)
{
    return {.UnlockLevel = place.Int("UnlockLevel"), .Pos = place.Point("Pos"), .defaultBow = place.Int("defaultBow")};
}

FlowerLevelDes ReadGrowthStage(XmlElement stage)
{
    return {
        .ActionIndex = stage.Int("ActionIndex"),
        .TimeLast = stage.Real("TimeLast"),
        .NextStageActionIndex = stage.Int("NextStageActionIndex"),
    };
}

// Stages is a table inside the record, keyed by the ID of each Stage, so the same ID may occur
// again in another plant.
SeedDes ReadPlant(XmlElement plant)
{
    return {
        .ExportJson = plant.Text("ExportJson"),
        .Armature = plant.Text("Armature"),
        .BeStoleActionIndex = plant.Int("BeStoleActionIndex"),
        .BeRemovedActionIndex = plant.Int("BeRemovedActionIndex"),
        .cost = plant.Int("cost"),
        .Outs = plant.WeightedItems("Outs"),
        .Stages = plant.Table("Stage", "ID", ReadGrowthStage),
    };
}

GardenBugsDes ReadPest(XmlElement pest)
{
    return {
        .ExportJson = pest.Text("ExportJson"),
        .Armature = pest.Text("Armature"),
        .cost = pest.Int("cost"),
        .Outs = pest.WeightedItems("Outs"),
        .waitAction = pest.Int("waitAction"),
        .removeAction = pest.Int("removeAction"),
    };
}

// The width is taken from the member's own type, so a change to the size of BowlSatae in the
// record changes how many numbers are read here, with no second constant to keep in step.
FriendBowlDataStatus ReadFriendBowl(XmlElement bowl)
{
    using Weights = decltype(FriendBowlDataStatus::BowlSatae);
    return {bowl.Tuple<Weights, std::tuple_size_v<Weights>>("BowlSatae")};
}

/// Records written one after the other, with commas between them as well as inside.
template <class Record, std::size_t Width>
void AppendFlatList(XmlElement element, const char* attribute, std::vector<Record>& list)
{
    // With a Width of 2, the numbers 1, 4, 2, 6 give the records {1, 4} and {2, 6}.
    const std::vector<int> numbers = element.Ints(attribute);
    // A list that does not divide evenly, such as five numbers for pairs, adds nothing, because it
    // is unclear where a record would begin. An empty list passes, as 0 % Width is 0, and adds
    // nothing either.
    if (!element.Require(numbers.size() % Width == 0, attribute))
        return;
    // The check above means that Width numbers are left at each position, so RecordFrom can read
    // that many from the bare pointer without passing the end of the vector.
    for (std::size_t at = 0; at < numbers.size(); at += Width)
        list.push_back(RecordFrom<Record, Width>(&numbers[at]));
}

// The width given to AppendFlatList must match the number of values in the record: two for
// TwoNumber, three for ThreeElementDes.
void ReadFriendGarden(XmlElement visit, GardenDesInfo& garden)
{
    garden.CreateBugPr = visit.Real("CreateBugPr");
    garden.CreateGrassPr = visit.Real("CreateGrassPr");
    AppendFlatList<TwoNumber, 2>(visit, "BowlNum", garden.BowlNum);
    AppendFlatList<ThreeElementDes, 3>(visit, "OutRange", garden.OutRange);
    visit.Insert("Bowl", "ID", garden.Bowls, ReadFriendBowl);
}

} // namespace

// The sections do not depend on each other, so their order here is free. Only the spelling of the
// element names matters, such as the lower-case seed inside Seeds.
void ReadGarden(XmlElement root, GardenDesInfo& garden)
{
    root.Child("FlowerBowls").Insert("FlowerBowl", "ID", garden.FlowerBowls, ReadBowl);
    root.Child("SeedsToPlants").Insert("Seed", "ID", garden.SeedsToPlants, ReadSeedKind);
    ReadFriendGarden(root.Child("VisitFriend"), garden);
    root.Child("FlowerBowlPoses").Insert("FlowerBowlPos", "ID", garden.FlowerBowlPoses, ReadPlace);
    root.Child("Seeds").Insert("seed", "ID", garden.Seeds, ReadPlant);
    root.Child("Fods").Insert("Fod", "ID", garden.Fods, ReadPest);
}

} // namespace loaders
