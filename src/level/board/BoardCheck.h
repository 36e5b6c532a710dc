#pragma once

#include "level/LevelOwner.h"

#include <set>
#include <string>
#include <string_view>

/// How near its place the tidy-up puts a resting sprite back. Further off, it is elsewhere.
inline constexpr float kDrift = 20;
/// A blast's push moves an element by whole points, and the way back of a bounce by half of them, rounded: it comes to
/// rest up to a point off its place on each axis, √2 points away. Nothing else that moves an element ends off its
/// place.
inline constexpr float kRounding = 1.5f;

/// What a cell of a board at rest can show that its record does not say. The first that applies counts.
enum class Breach {
    None,
    LayerElsewhere,  ///< The fixed layer's node stands off its cell.
    BlockUndrawn,    ///< A block stands in the element's place, with no sprite to show it.
    ForeignTag,      ///< The sprite carries another cell's index, so its callbacks would go there.
    SpriteElsewhere, ///< The sprite stands off its cell.
    Unseen,          ///< The sprite is hidden, transparent or shrunk to nothing.
    WrongScale,      ///< An element drawn larger or smaller than the board's elements.
    WrongPicture,    ///< The sprite shows another kind, colour or direction than the record gives the element.
    SpentInSight,    ///< The sprite of a special that has gone off, and has no colour left to show, is still in sight.
    // What the tidy-up puts right, which a developer run reports.
    FlashLeft, ///< The sprite still shows the white of a claim whose break never came.
    LeftAside, ///< The sprite was left off its place by more than a push's rounding.
};

/// How the player's game puts a breach right, toward what the cell's record says.
enum class Mend {
    None,
    PlaceLayer,
    DrawBlock,
    Reshow,  ///< The sprite of a live element is shown again, at its scale, in its cell, with its tag.
    Break,   ///< A spent special whose break never came gets it now, with its score.
    Redress, ///< The sprite is given the picture of the element that the record holds.
};

/// What the check takes of a node, so that its decisions need none.
struct NodeLook {
    int tag = kNoCell;
    engine::Vec2 position{};
    engine::Vec2 scale{1, 1};
    bool visible = true;
    int opacity = 255;
    /// The name of the picture that a sprite shows; empty for another node.
    std::string_view picture;
    /// An action or an idle effect still runs on it, and will put it where it belongs.
    bool busy = false;
};

NodeLook LookOf(const engine::Node& node);

/// Whether the cell neither moves nor breaks, nor waits for anything to reach it.
bool IsCellStill(const BlankDes& cell);
/// A special that has gone off: its record is a plain element of no colour that still has a sprite.
bool IsSpentSpecial(const BlankDes& cell);

/// The first breach of an existing cell. Null looks stand for no node; `elementScale` is the board's.
Breach FindBreach(const BlankDes& cell, const NodeLook* layer, const NodeLook* sprite, float elementScale);
Mend MendFor(Breach breach, const BlankDes& cell);

/// What the tidy-up does to the sprite of a cell at rest that no action moves, `offset` from its resting place.
struct Tidying {
    bool unflash = false;         ///< The white of a claim is taken off, and the record's picture shown.
    bool place = false;           ///< The sprite is put on its place.
    Breach breach = Breach::None; ///< What of it a developer run reports.
};
Tidying TidyingOf(engine::Vec2 offset, bool claimed);

/// Whenever the board comes to rest, it checks that what is shown of every cell agrees with the cell's record. The
/// tests, the tools and the developer modes report a breach as an error, so that they stop on it; the player's game
/// mends it and goes on. Before it looks, a tidy-up silently puts right what effects that cut each other short may
/// leave; a developer run reports that too, but for a push's rounding.
class BoardCheck : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The level takes moves, and nothing on the board falls, breaks, flies or waits to go off.
    bool IsAtRest() const;
    /// Called by the drop control when nothing on the board moves or waits to go off, before it checks.
    void TidyResting();
    /// Called by the drop control on each of its ticks.
    void CheckIfAtRest();
    /// The first breach on the board, such as "cell (6, 3): its sprite cannot be seen (sprite at +0, +0)", or else the
    /// first that the tidy-up reported; empty when there is none. It looks whether or not the board is at rest.
    std::string FindFault() const;

private:
    void Report(const std::string& fault);
    Breach FindBreach(const BlankDes& cell) const;
    std::string Describe(const BlankDes& cell, Breach breach) const;
    void MendCell(BlankDes& cell, Breach breach);
    void Reshow(BlankDes& cell);
    void DrawBlock(BlankDes& cell);

    std::set<std::string> m_setReported; ///< Each breach is reported once.
    std::string m_strTidied;             ///< The first breach that the tidy-up reported.
};
