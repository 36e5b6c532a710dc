/*
 * Finds the picture for a level target by its kind, trying the numbered colours first, then a
 * fixed table and last the statue records from the configuration. Whatever matches none of them
 * gets the dot.
 */
#include "ui/TargetIcon.h"

#include "base/LayerTypes.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"

namespace ui {
namespace {

constexpr int kLastColor = 7;
/// These two kinds of target count on from here by the special's kind and the statue's id.
constexpr int kSpecialBase = 30;
// The offset is taken off to get the record's id: kind 52 would look up statue 2.
constexpr int kStatueBase = 50;

// A range of kinds, both ends included, that share one picture.
struct TargetIcon {
    int firstKind;
    int lastKind;
    const char* picture;
};

// Searched from the top, so the first row that holds the kind wins. Of the specials, 30 and 32 to
// 35 have rows; 31 has none of its own.
constexpr TargetIcon kTargetIcons[] = {
    {TargetKey::FirstKey, TargetKey::LastKey, "ChooseItemLayer/MagicDrop_CollectIcon.png"},
    {TargetKey::Ice, TargetKey::Ice, "ChooseItemLayer/IceGrass_CollectIcon.png"},
    {kSpecialBase, kSpecialBase, "ChooseItemLayer/SpecialElement_Elvesking.png"},
    {kSpecialBase + 2, kSpecialBase + 2, "ChooseItemLayer/SpecialElement_Bomb.png"},
    {kSpecialBase + 3, kSpecialBase + 3, "ChooseItemLayer/SpecialElement_Thornball.png"},
    {kSpecialBase + 4, kSpecialBase + 4, "ChooseItemLayer/SpecialElement_Arrow_1.png"},
    {kSpecialBase + 5, kSpecialBase + 5, "ChooseItemLayer/SpecialElement_Butterfly.png"},
    {TargetKey::Diamond, TargetKey::Diamond, "ChooseItemLayer/MoonGrass_CollectIcon.png"},
    {TargetKey::Fruit, TargetKey::Fruit, "ChooseItemLayer/TreeFruit_CollectIcon.png"},
    {TargetKey::Stone, TargetKey::Stone, "ChooseItemLayer/SpecialStone.png"},
    {TargetKey::Bird, TargetKey::Bird, "ChooseItemLayer/BirdHouse_CollectIcon.png"},
    {TargetKey::Crystal, TargetKey::Crystal, "GameLayer/FirstStage/FirstLevel_TargetShow.png"},
};

} // namespace

std::string TargetIconPicture(int kind)
{
    // Kinds 1 to 7 build their file name from the number: 3 gives Element_3.png.
    if (kind >= 1 && kind <= kLastColor) {
        return "ChooseItemLayer/Element_" + std::to_string(kind) + ".png";
    }
    for (const TargetIcon& icon : kTargetIcons) {
        if (kind >= icon.firstKind && kind <= icon.lastKind) {
            return icon.picture;
        }
    }
    if (kind == TargetKey::Statue1 || kind == TargetKey::Statue2) {
        // A statue without a record falls through to the dot.
        if (const auto* statue = FindRecord(CConfigFileMgr::instance()->getSpecialCollectData(), kind - kStatueBase)) {
            return statue->Icon;
        }
    }
    return "dian.png";
}

} // namespace ui
