/*
 * Reads the scenery of a chapter, the light sky levels and the terms of the sky arena. Chapter and
 * arena share the layer code: ReadBackgrounds hands the three background layers to ReadLayer,
 * which changes them in place instead of returning new ones. Defaults set in the records therefore
 * survive where the file is silent. Levels and terms are built as whole records and inserted by
 * ID.
 */
#include "data/loaders/Loaders.h"

namespace loaders {
namespace {

LayerSourceDes ReadPlacedPicture(XmlElement item)
{
    return {
        .src = item.Text("src"),
        .posX = item.Real("posX"),
        .posY = item.Real("posY"),
        .scale = item.Real("scale"),
        .rotate = item.Real("rotate"),
        .Flipx = item.Int("Flipx"),
        .FlipY = item.Int("FlipY"),
        .From = item.Int("From"),
        .plist = item.Text("plist"),
        .flag = item.Int("flag"),
    };
}

// The layer's present values serve as fallbacks: a Speed of 0.5 stays 0.5 if the element has no
// such attribute. Pictures are appended, so reading into a layer that already has some adds to
// them.
void ReadLayer(XmlElement element, BgLayerDes& layer)
{
    layer.Speed = element.Real("Speed", layer.Speed);
    layer.ContentSize = element.Int("ContentSize", layer.ContentSize);
    element.Append("Item", layer.Items, ReadPlacedPicture);
}

// Works for any record with the layers Bg, Bg1 and Bg2, which is why BigStageDes and SkyArenaData
// need no common base class.
template <class Scenery>
void ReadBackgrounds(XmlElement parent, Scenery& scenery)
{
    ReadLayer(parent.Child("Bg"), scenery.Bg);
    ReadLayer(parent.Child("Bg1"), scenery.Bg1);
    ReadLayer(parent.Child("Bg2"), scenery.Bg2);
}

// The first number of RandomTime becomes the minimum and the second the maximum, without sorting:
// 3 and 8 give a range from 3 to 8, so the file has to put the smaller one first.
BigStageActionDes ReadAmbientAnimation(XmlElement action)
{
    const TwoNumber randomTime = action.Pair("RandomTime");
    return {
        .RandomTimeMin = randomTime.Num1,
        .RandomTimeMax = randomTime.Num2,
        .PlayIndex = action.Ints("PlayIndex"),
        .Order = action.Int("Order"),
        .Sound = action.Text("Sound"),
        .ExportJson = action.Text("ExportJson"),
        .Armature = action.Text("Armature"),
    };
}

// The pair holds the tag first and the stage second. Code that uses the Stages list depends on
// this order, as the pair has no telling field names.
TwoNumber ReadLightCandidate(XmlElement stage)
{
    return {stage.Int("Tag"), stage.Int("StageID")};
}

LightLevelDes ReadLightLevel(XmlElement level)
{
    return {
        .Random = level.Int("Random"),
        .ChoosedIndex = level.Int("ChoosedIndex"),
        .Gift = level.Items("Gift"),
        .ItemControl = level.Groups("ItemControl"),
        .Stages = level.List("Stage", ReadLightCandidate),
    };
}

SkyLevelDes ReadArenaStage(XmlElement stage)
{
    return {
        .StageID = stage.Int("StageID"),
        .LevelType = stage.Int("LevelType"),
        .GiftBoxID = stage.Int("GiftBoxID"),
        .NormalGift = stage.Items("NormalGift"),
        .TimeGift = stage.Items("TimeGift"),
        .ExtraGift = stage.Items("ExtraGift"),
    };
}

// The term is created first and then filled, because ReadBackgrounds needs an existing record with
// its default layers. The pictures come from two depths: BgImage and BlankForder from GameLayer,
// the others directly from Source.
SkyArenaData ReadArenaTerm(XmlElement sky)
{
    const XmlElement source = sky.Child("Source");
    SkyArenaData term;
    term.BuyID = sky.Int("BuyID");
    term.ItemControl = sky.Groups("ItemControl");
    term.BgImage = source.Child("GameLayer").Text("BgImage");
    term.BlankForder = source.Child("GameLayer").Text("BlankForder");
    term.SkyPassBorad = source.Text("SkyPassBorad");
    term.MenuSource1 = source.Text("MenuSource1");
    term.MenuSource2 = source.Text("MenuSource2");
    ReadBackgrounds(source, term);
    // Stages are keyed by Tag and not by StageID, so one level can appear under several tags.
    term.Stages = sky.Child("Stages").Table("Stage", "Tag", ReadArenaStage);
    return term;
}

} // namespace

// Only chapters have a foreground layer, so it is read here and not in ReadBackgrounds. The two
// speeds are attributes of the Actions element and keep their present values when absent.
void ReadChapterScenery(XmlElement root, BigStageDes& scenery)
{
    ReadBackgrounds(root, scenery);
    ReadLayer(root.Child("Fore"), scenery.Fore);

    const XmlElement actions = root.Child("Actions");
    scenery.ForeSpeed = actions.Real("ForeSpeed", scenery.ForeSpeed);
    scenery.BgSpeed = actions.Real("BgSpeed", scenery.BgSpeed);
    actions.Append("Action", scenery.Actions, ReadAmbientAnimation);
}

void ReadLightSky(XmlElement root, ItemList& bigGift, LightLevelTable& levels)
{
    // The big gift belongs to the whole light sky and stands on the root, so it goes to a list of
    // its own rather than into a level.
    AppendAll(bigGift, root.Items("BigGift"));
    root.Insert("LightStage", "ID", levels, ReadLightLevel);
}

void ReadSkyArenas(XmlElement root, SkyArenaTable& terms)
{
    root.Insert("Sky", "ID", terms, ReadArenaTerm);
}

} // namespace loaders
