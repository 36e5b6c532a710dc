#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

// The codes of a board cell. They are plain enumerations, because level files store them as numbers and a cell's
// fields also carry values without a name (obstacle ids, bean counts, colours that never match).

namespace BlockType {
/// A layer of a cell. Ids of around-erase obstacles stand as fixed layers too.
enum Code : int {
    None = 0,
    Chocolate1 = 1,
    Chocolate2 = 2,
    Chocolate3 = 3,
    Chocolate4 = 4,
    Ice = 5,
    DoubleIce = 6,
    Lock = 7,
    BeeCover = 8,
    TimeBomb = 9,
    LuckySack = 10,
    Key = 11,
    SnailCat = 12,
    Stone = 14,
    Fruit = 15,
    ColorStone = 16,
    StatueCover = 17,
    DoubleStatueCover = 18,
    SweetBox = 19,
    Slime = 22,
    MoveBean = 23,
    TimeBean = 24,
    MoonGrass = 27,
    TripleRocket = 30,
    Pillar = 31,
    Diamond = 37,
    Reserved41 = 41, ///< No level uses it, but a colour ball refuses it.
    DoubleSlime = 42,
    MoonGrass2 = 43,
    Diamond2 = 44,
    Diamond3 = 45,
    MoonGrass3 = 46,
    DoublePillar = 47,
    DoubleLock = 48,
    CrystalTable = 49,
    DoubleBeeCover = 50,
    LeafTree = 101,
    Birdhouse = 102,
    PlantLamp = 103,
};
} // namespace BlockType
using eSpecialItemType = BlockType::Code;

namespace SpecialKind {
/// What an element does when it goes off; also the type of the erase rule that makes it.
enum Code : int {
    ColorBall = 0,
    DoubleBomb = 1, ///< Blasts twice, and waits as a SquareBomb in between.
    SquareBomb = 2,
    TriangleBomb = 3,
    Line = 4,
    Butterfly = 5,
    Plain = 6,
};
} // namespace SpecialKind
using eSpecialEraseType = SpecialKind::Code;

namespace ElementColor {
/// Only First to Last match. Specials and blocks that must never match carry a random value from None upwards.
enum Code : int {
    Colorless = 0, ///< A moving fruit.
    First = 1,
    Last = 7,
    None = 8,
    RemovedObstacle = 1000, ///< The anchor cell of an around-erase obstacle that has gone.
};
} // namespace ElementColor
using eBasicEraseType = ElementColor::Code;

namespace CellState {
enum Code : int {
    Empty = 0,
    AtRest = 1,
    Moving = 2,
    Erasing = 3,
    Held = 4,     ///< Nothing sets it; the drop searches treat it like Moving.
    Swapping = 5, ///< Changing places with a neighbour.
    Targeted = 6, ///< A flying special is heading here.
};
} // namespace CellState

namespace CellExist {
enum Code : int {
    Hole = 0,
    Open = 1,
    StartsEmpty = 2, ///< Only in a level's record.
};
} // namespace CellExist

namespace LineDirection {
enum Code : int { Column = 1, Row = -1 };
} // namespace LineDirection

namespace TargetKey {
/// What a level asks for. The keys 1 to 7 are the element colours.
enum Code : int {
    Score = 0,
    FirstKey = 11,
    LastKey = 13,
    Ice = 21,
    Diamond = 46,
    Fruit = 47,
    Stone = 48,
    Statue1 = 51,
    Statue2 = 52,
    Bird = 60,
    Crystal = 101,
};
} // namespace TargetKey

namespace BlockTrait {
enum Flag : unsigned {
    Under = 1 << 0,          ///< Lies under the element and leaves it free.
    Falls = 1 << 1,          ///< A slot block: stands in the element's place and falls like one.
    Locks = 1 << 2,          ///< Holds the element, which can still be matched.
    Solid = 1 << 3,          ///< Fills the cell and hides whatever is in it.
    StopsDrop = 1 << 4,      ///< The cell neither takes nor passes an element.
    Rooted = 1 << 5,         ///< A slot block that the player cannot move.
    NoShuffle = 1 << 6,      ///< A reshuffle leaves the cell alone.
    SideHit = 1 << 7,        ///< Reacts to an erase next to it.
    Colored = 1 << 8,        ///< Its picture shows the cell's colour.
    RefusesBall = 1 << 9,    ///< Cannot be swapped with a colour ball.
    SnailSwaps = 1 << 10,    ///< May change places with a snail-cat.
    PassesHitDown = 1 << 11, ///< A hit on this slot block also hits the cell's fixed layer.
};
} // namespace BlockTrait

struct BlockTraits {
    int code = BlockType::None;
    unsigned flags = 0;
    int afterHit = BlockType::None; ///< What is left once one layer is used up.
    const char* picture = "";       ///< "{}" stands for the colour.
};

namespace detail {
inline constexpr auto kBlockTraits = [] {
    using namespace BlockType;
    using namespace BlockTrait;
    constexpr unsigned kCover = Solid | StopsDrop | NoShuffle | SideHit;
    constexpr unsigned kLock = Locks | StopsDrop | NoShuffle;
    constexpr unsigned kCargo = Falls | NoShuffle | SideHit | SnailSwaps;
    constexpr unsigned kGrass = Falls | Rooted | NoShuffle | SideHit;
    constexpr unsigned kPiece = Falls | Colored | PassesHitDown;
    constexpr const char* kGrassPicture = "GameLayer/Special/MoonGrass_Single.png";
    constexpr const char* kBeanPicture = "GameLayer/Special/MagicBeanAnimation.png";

    std::array<BlockTraits, DoubleBeeCover + 1> table{};
    for (const BlockTraits& row : std::initializer_list<BlockTraits>{
             {Chocolate1, kCover, None, "GameLayer/ui_SpecialPlay_Snow_1.png"},
             {Chocolate2, kCover, Chocolate1, "GameLayer/ui_SpecialPlay_Snow_2.png"},
             {Chocolate3, kCover, Chocolate2, "GameLayer/ui_SpecialPlay_Snow_3.png"},
             {Chocolate4, kCover, Chocolate3, "GameLayer/ui_SpecialPlay_Snow_4.png"},
             {Ice, Under, None, "GameLayer/ui_SpecialPlay_Ice_1.png"},
             {DoubleIce, Under, Ice, "GameLayer/ui_SpecialPlay_Ice_2.png"},
             {Lock, kLock, None, "GameLayer/ui_SpecialPlay_Lock.png"},
             {DoubleLock, kLock, Lock, "GameLayer/ui_SpecialPlay_Lock_2.png"},
             {BeeCover, kCover, None, "GameLayer/ui_SpecialPlay_Snow.png"},
             {DoubleBeeCover, kCover, BeeCover, "GameLayer/ui_SpecialPlay_DoubleSnow.png"},
             {StatueCover, Under, None, "GameLayer/ui_GameLayer_Mai_1.png"},
             {DoubleStatueCover, Under, StatueCover, "GameLayer/ui_GameLayer_Mai_2.png"},
             {Pillar, StopsDrop | NoShuffle | SideHit, None, "GameLayer/Special/PillarStone_1.png"},
             {DoublePillar, StopsDrop | NoShuffle, Pillar, "GameLayer/Special/PillarStone_2.png"},
             {CrystalTable, NoShuffle},
             {Slime, SnailSwaps},
             {DoubleSlime, SnailSwaps, Slime},
             {TimeBomb, kPiece, None, "GameLayer/ui_SpecialPlay_Bomb_{}.png"},
             {LuckySack, Falls | Colored, None, "GameLayer/ui_SpecialPlay_Lucky_{}.png"},
             {SnailCat, kPiece | NoShuffle, None, "GameLayer/Special/SnailCat_{}.png"},
             {ColorStone, kPiece, None, "GameLayer/ui_Change_Color_{}.png"},
             {TripleRocket, kPiece | NoShuffle | SnailSwaps, None, "GameLayer/Special/ThreeCrystal_{}.png"},
             {Key, Falls | NoShuffle | RefusesBall | SnailSwaps | PassesHitDown, None, "GameLayer/Blank_Empty.png"},
             {Stone, kCargo | RefusesBall, None, "GameLayer/Special/SpecialStone.png"},
             {Fruit, kCargo | PassesHitDown, None, "GameLayer/Special/Obstacle_DropFruit.png"},
             {SweetBox, kCargo | RefusesBall, None, "GameLayer/Special/PurpleMonster_Vase.png"},
             {MoveBean, kCargo | RefusesBall, None, kBeanPicture},
             {TimeBean, kCargo | RefusesBall, None, kBeanPicture},
             {MoonGrass, kGrass, None, kGrassPicture},
             {MoonGrass2, kGrass, MoonGrass, kGrassPicture},
             {MoonGrass3, kGrass, MoonGrass2, kGrassPicture},
             {Diamond, kGrass, None, kGrassPicture},
             {Diamond2, kGrass, Diamond, kGrassPicture},
             {Diamond3, kGrass, Diamond2, kGrassPicture},
         })
        table[row.code] = row;
    return table;
}();
} // namespace detail

/// The row of a layer code; an empty row for a code without one.
constexpr const BlockTraits& TraitsOf(int type)
{
    return detail::kBlockTraits[type > 0 && type <= BlockType::DoubleBeeCover ? type : BlockType::None];
}

/// Whether the code has at least one of the `BlockTrait` flags.
constexpr bool HasTrait(int type, unsigned flags)
{
    return (TraitsOf(type).flags & flags) != 0;
}

inline constexpr int kZUnderElement = 6;
inline constexpr int kZElement = 10;
inline constexpr int kZOverElement = 15;

// clang-format off
constexpr bool IsMatchColor(int color) { return color >= ElementColor::First && color <= ElementColor::Last; }
constexpr bool IsKeyTarget(int key) { return key >= TargetKey::FirstKey && key <= TargetKey::LastKey; }

constexpr bool CheckBlockOrderUnderElement(int type) { return HasTrait(type, BlockTrait::Under); }
constexpr bool BlockUnderElement(int type) { return CheckBlockOrderUnderElement(type); }
constexpr bool CheckSpecialTypeNeedJoined(int type) { return CheckBlockOrderUnderElement(type); }
constexpr bool CheckBlockCanSplitMoveElements(int type) { return CheckBlockOrderUnderElement(type); }
/// No layer at all, or one that lies under the element.
constexpr bool LeavesElementFree(int type) { return type == BlockType::None || CheckBlockOrderUnderElement(type); }

constexpr bool BlockCanDrop(int type) { return HasTrait(type, BlockTrait::Falls); }
constexpr bool CheckIfLockType(int type) { return HasTrait(type, BlockTrait::Locks); }
constexpr bool CheckIfChocolate(int type) { return type >= BlockType::Chocolate1 && type <= BlockType::Chocolate4; }
constexpr bool IsBeeCover(int type) { return type == BlockType::BeeCover || type == BlockType::DoubleBeeCover; }
constexpr bool CheckTypeIsLikeSnow(int type) { return HasTrait(type, BlockTrait::SideHit); }
constexpr bool CheckCanSwapWithButterFly(int type) { return HasTrait(type, BlockTrait::SnailSwaps); }
constexpr bool CheckMoveBlockEraseCanEraseBlock(int type) { return HasTrait(type, BlockTrait::PassesHitDown); }
constexpr bool CheckMoveSpecialTypeCanClick(int type) { return !HasTrait(type, BlockTrait::Rooted); }
constexpr bool BlockCanCoverOther(int type) { return !CheckIfLockType(type); }
constexpr bool CheckEraseCanDestoryBlock(int type) { return type != BlockType::LuckySack; }
constexpr bool IsCanEraseBySideErase(int /*type*/) { return false; }

constexpr int GetMultiBlockAfterEraseType(int type) { return TraitsOf(type).afterHit; }
constexpr bool CheckIsMultiBlock(int type) { return GetMultiBlockAfterEraseType(type) != BlockType::None; }

constexpr int GetSpecialBlockZOrder(int type) { return BlockUnderElement(type) ? kZUnderElement : kZOverElement; }
constexpr int GetMoveElementZOrder() { return kZElement; }
// clang-format on

constexpr bool CheckCanChangeWithColorBall(int type)
{
    return !HasTrait(type, BlockTrait::RefusesBall | BlockTrait::Rooted);
}

/// Despite its name, true for the layers that a reshuffle leaves alone, and for every code outside the catalogue.
constexpr bool CheckElementsCanResort(int type)
{
    return type <= BlockType::None || type > BlockType::DoubleBeeCover || HasTrait(type, BlockTrait::NoShuffle);
}

bool CheckIntInArray(int value, std::span<const int> list);
/// Removes the first occurrence of the value, if any.
void CheckAndEraseIntInArray(int value, std::vector<int>& list);

/// The picture that a layer has when the board is set up; empty for a code without one.
std::string BlockPicture(int type, int color);

/// The atlas frame of an element; the colour counts only for a plain one, the direction only for a line.
std::string ElementFrame(int kind, int color, int direction);

/// How far a plain element of this colour is drawn above its cell's centre.
int ElementOffsetY(int color);

/// A random colour for something that must never match.
int UnmatchableColor();
