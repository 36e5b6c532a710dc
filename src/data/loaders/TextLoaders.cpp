/*
 * Reads tutorials, stories and the game's texts. Guides and stories are nested: a key leads to a
 * guide or story, which holds its steps in lists. Coloured words and plain texts are flat tables.
 * All but the plain texts are inserted into what the caller's table already holds.
 */
#include "data/loaders/Loaders.h"

#include <cstdint>

namespace loaders {
namespace {

// Each coordinate passes through 16 bits, so that a negative number written in unsigned form gets
// its sign back: 65436 becomes 65436 - 65536 = -100. Values from -32768 to 32767 stay as they are,
// and larger ones wrap. Without the inner cast such a point would lie far off the screen.
engine::Vec2 ShortPoint(XmlElement step, const char* attribute)
{
    const auto [x, y] = step.Pair(attribute);
    return {static_cast<float>(static_cast<std::int16_t>(x)), static_cast<float>(static_cast<std::int16_t>(y))};
}

StepInfo ReadGuideStep(XmlElement step)
{
    return {
        .Type = step.Int("Type"),
        .ExportJson = step.Text("ExportJson"),
        .BearSource = step.Text("BearSource"),
        .BearPosX = ShortPoint(step, "BearPosX"),
        .BearScale = step.Real("BearScale"),
        .PanelIntPos = ShortPoint(step, "PanelIntPos"),
        .PanelMovePos = ShortPoint(step, "PanelMovePos"),
        .Words = step.Int("Words"),
        .TouchScreenPos = ShortPoint(step, "TouchScreenPos"),
        .HighLightGem = step.Ints("HighLightGem"),
        .NeedChangeGem = step.Ints("NeedChangeGem"),
        .Other = step.Int("Other"),
    };
}

GuideInfo ReadGuide(XmlElement guide)
{
    return {.Type = guide.Int("Type"), .Steps = guide.List("Step", ReadGuideStep)};
}

// The offsets are whole numbers in the file. The casts are needed because braces do not allow an
// int variable to narrow to float.
StoryPreActionDes ReadStoryPreAction(XmlElement action)
{
    return {
        .ExportJson = action.Text("ExportJson"),
        .ActionName = action.Text("ActionName"),
        .PlayIndex = action.Int("PlayIndex"),
        .OffsetX = static_cast<float>(action.Int("OffsetX")),
        .OffsetY = static_cast<float>(action.Int("OffsetY")),
        .Sound = action.Text("Sound"),
    };
}

StoryDes ReadStoryStep(XmlElement action)
{
    return {
        .Type = action.Int("Type"),
        .PlayIndex = action.Int("PlayIndex"),
        .Pre = action.Int("Pre"),
        .Sound = action.Text("Sound"),
        .ExportJson = action.Text("ExportJson"),
        .ActionName = action.Text("ActionName"),
        .ArmatureIndex = action.Int("PlayIndex"),
    };
}

// PreAction is used twice: its own attribute gives RelatedTo, its Action children give the list.
// Seq only serves to hold its children.
StorySeq ReadStory(XmlElement story)
{
    return {
        .Condition = story.Pair("Condition"),
        .RelatedTo = story.Child("PreAction").Int("RelatedTo"),
        .PreAction = story.Child("PreAction").List("Action", ReadStoryPreAction),
        .Seq = story.Child("Seq").List("Action", ReadStoryStep),
    };
}

// The colour parts are converted but not scaled, so 255 in the file is 255.0 in the record. Code
// that expects 0 to 1 has to divide.
WordInfo ReadWord(XmlElement word)
{
    const auto [red, green, blue] = word.Tuple<ThreeElementDes, 3>("ContentColor");
    return {
        .Type = word.Int("Type"),
        .ContentColor = {static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue)},
        .Value = word.Text("Value"),
    };
}

} // namespace

// One Lv key leads to a list, since a level can have several guides, each with its own Type and
// steps.
void ReadGuides(XmlElement root, GuideTable& guides)
{
    root.Insert("Guide", "Lv", guides, [](XmlElement key) { return key.List("GuideInfo", ReadGuide); });
}

void ReadStories(XmlElement root, StoryTable& stories)
{
    root.Insert("Story", "ID", stories, ReadStory);
}

void ReadWords(XmlElement root, WordTable& words)
{
    root.Insert("Word", "Index", words, ReadWord);
}

void ReadPlainTexts(XmlElement root, PlainTextTable& texts)
{
    // The new table is complete before it is assigned, so an exception while reading leaves the
    // old texts in place. The attribute is value in lower case, unlike the Value that ReadWord
    // uses.
    texts = root.Table("Word", "ID", [](XmlElement word) { return word.Text("value"); });
}

} // namespace loaders
