/*
 * Reads the editor's settings and the growing sprites into records that the caller owns. Most
 * settings are a child element with a single Type attribute, and they are assigned even when the
 * file leaves them out. The window size, the scales and SpeedTime have rules of their own, so that
 * a bad or absent value does not replace a usable one.
 */
#include "data/loaders/Loaders.h"

namespace loaders {
namespace {

CloundDes ReadCloud(XmlElement cloud)
{
    return {
        .Src = cloud.Text("Src"),
        .zOrder = cloud.Int("zOrder"),
        .H = cloud.Truncated("H"),
        .S = cloud.Truncated("S"),
        .L = cloud.Truncated("L"),
        .X = cloud.Real("X"),
        .Y = cloud.Real("Y"),
        .FlipX = cloud.Int("FlipX"),
        .FlipY = cloud.Int("FlipY"),
    };
}

float ReadScale(XmlElement setting)
{
    // Zero, a negative number and NaN all fail the comparison and become 1, so a scale is always
    // positive.
    const float scale = setting.Real("Type");
    return scale > 0 ? scale : 1.0f;
}

void ReadWindow(XmlElement root, EditorConfig& config)
{
    config.EditorScale = ReadScale(root.Child("EditorScale"));
    config.PlayScale = ReadScale(root.Child("PlayScale"));
    const int width = root.Child("WindowWidth").Truncated("Type");
    const int height = root.Child("WindowHeight").Truncated("Type");
    // Both sides must be positive or neither is taken: 1280 by 0 leaves the old width and height,
    // and never mixes one from the file with one from before.
    if (width > 0 && height > 0) {
        config.WindowWidth = width;
        config.WindowHeight = height;
    }
}

engine::Vec2 ReadRegionPoint(XmlElement point)
{
    const std::vector<std::string> parts = SplitAt(point.Text("Value"), ',');
    // Has comes first, so an absent Value gives the default point without reaching Require. A
    // Value that is there must have exactly two parts: "120.5,64" passes, "1,2,3" does not.
    if (!point.Has("Value") || !point.Require(parts.size() == 2, "Value"))
        return {};
    return {ToReal(parts[0].c_str()), ToReal(parts[1].c_str())};
}

// Scopes is a list of regions, each a list of points: one inner list for each Scope element, one
// point for each Pos in it.
GrowingSpriteDes ReadGrowingSprite(XmlElement sprite)
{
    return {
        .TimeInterval = sprite.Real("TimeInterval"),
        .Source = sprite.Text("Source"),
        .Scopes = sprite.List("Scope", [](XmlElement region) { return region.List("Pos", ReadRegionPoint); }),
    };
}

} // namespace

void ReadEditorConfig(XmlElement root, EditorConfig& config)
{
    config.CurrentStage = root.Child("CurrentStage").Int("Type");
    config.UseEditor = root.Child("UseEditor").Int("Type");
    ReadWindow(root, config);
    config.FragmentLength = root.Child("FragmentLength").Truncated("Type");
    config.SkeletonAtlas = root.Child("SkeletonAtlas").Text("Type");
    config.SkeletonJson = root.Child("SkeletonJson").Text("Type");
    config.SkeletonAction = root.Child("SkeletonAction").Text("Type");
    config.SkeletonCircle = root.Child("SkeletonCircle").Int("Type");
    config.SpTestStatus = root.Child("SpTestStatus").Int("Type");
    // Without the attribute SpeedTime keeps the value it had, unlike the settings around it.
    if (const XmlElement speed = root.Child("SpeedTime"); speed.Has("Type"))
        config.SpeedTime = speed.Real("Type");
    config.TestPlayID = root.Child("TestPlayID").Int("Type");
    config.IphoneBorder = root.Child("IphoneBorder").Int("Type");
    root.Child("Clounds").Append("Clound", config.Clounds, ReadCloud);
}

void ReadGrowingSprites(XmlElement root, int& shownIndex, GrowingSpriteTable& sprites)
{
    shownIndex = root.Int("Index", shownIndex);
    root.Insert("Render", "ID", sprites, ReadGrowingSprite);
}

} // namespace loaders
