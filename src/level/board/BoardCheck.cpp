/*
 * Compares what each cell shows with what its record says, and reports or mends the difference.
 * Nodes are first reduced to NodeLook values, so that the free functions FindBreach, MendFor and
 * TidyingOf decide without touching a node, while the class gathers the looks and carries out the
 * decisions. TidyResting has to run before CheckIfAtRest, or small leftovers of effects would
 * count as breaches. A developer run gets errors and keeps the breach on the board; otherwise
 * MendCell changes the sprite, the layer or the cell.
 */
#include "level/board/BoardCheck.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/services/Log.h"
#include "level/LevelTags.h"
#include "level/board/BoardInput.h"
#include "level/board/DropControl.h"
#include "level/board/ElementLook.h"
#include "level/board/ElementSprites.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/SpecialLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// A colour ball swells and shrinks back by steps that do not quite cancel.
constexpr float kScaleTolerance = 0.05f;

// A busy node is excused, since its action may still be carrying it home.
bool IsAstray(const NodeLook& node, Vec2 home)
{
    return !node.busy && node.position.DistanceTo(home) > kDrift;
}

bool IsShrunk(const NodeLook& node, float elementScale)
{
    // The smaller axis decides, so a sprite squashed flat counts too. At a board scale of 0.8 the
    // limit is 0.4.
    return std::min(node.scale.x, node.scale.y) < elementScale / 2;
}

bool IsOffScale(const NodeLook& node, float elementScale)
{
    // The tolerance is relative: at a board scale of 0.8 it is 0.04, so 0.83 passes and 0.85 does
    // not.
    const auto isOff = [elementScale](float scale) {
        return std::abs(scale - elementScale) > elementScale * kScaleTolerance;
    };
    return isOff(node.scale.x) || isOff(node.scale.y);
}

// The placeholders are numbered because Describe passes the same four arguments to each text: the
// sprite's scale, the board's scale, the picture shown and the record's picture. A new text must
// keep to that order.
const char* Words(Breach breach)
{
    switch (breach) {
    case Breach::None: break;
    case Breach::LayerElsewhere: return "its layer is elsewhere";
    case Breach::BlockUndrawn: return "its block has no sprite";
    case Breach::ForeignTag: return "its sprite has another cell's tag";
    case Breach::SpriteElsewhere: return "its sprite is elsewhere";
    case Breach::Unseen: return "its sprite cannot be seen";
    case Breach::WrongScale: return "its sprite is drawn at scale {0:.2f}, not the board's {1:.2f}";
    case Breach::WrongPicture: return "its sprite shows {2}, not its record's {3}";
    case Breach::SpentInSight: return "its sprite shows {2}, though its record holds a special that has gone off";
    case Breach::FlashLeft: return "its sprite shows the white of a claim whose break never came";
    case Breach::LeftAside: return "its sprite came to rest off its place";
    }
    return "";
}

} // namespace

NodeLook LookOf(const Node& node)
{
    // A node that is no sprite gets an empty picture name, which makes FindBreach skip the
    // comparison of pictures. The name is a view and not a copy, so a look is meant for use at
    // once.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return {.tag = node.Tag(),
            .position = node.Position(),
            .scale = {node.ScaleX(), node.ScaleY()},
            .visible = node.IsVisible(),
            .opacity = node.Opacity(),
            .picture = sprite ? std::string_view(sprite->GetPicture().Name()) : std::string_view(),
            .busy = node.ActionCount() > 0 || node.ChildByTag(kTagIdleEffect)};
}

bool IsCellStill(const BlankDes& cell)
{
    // Holes and empty cells count as still; otherwise a board with a gap would never be checked.
    return !cell.Exists() || cell.IsAtRest() || cell.m_nStatus == CellState::Empty;
}

bool IsSpentSpecial(const BlankDes& cell)
{
    // An obstacle that stands over several cells gives its own cells colours that never match too.
    return !cell.IsSpecial() && cell.m_nSlotBlockType == BlockType::None && !IsMatchColor(cell.m_nColor) &&
           !CConfigFileMgr::instance()->getArroundInfo().contains(cell.m_nFixedBlockType);
}

Breach FindBreach(const BlankDes& cell, const NodeLook* layer, const NodeLook* sprite, float elementScale)
{
    // The layer comes first because a cell can have one without any sprite, and the next test
    // returns for such cells.
    if (layer && IsAstray(*layer, PositionOf(cell)))
        return Breach::LayerElsewhere;
    const bool isBlock = cell.m_nSlotBlockType != BlockType::None;
    if (!sprite)
        return isBlock ? Breach::BlockUndrawn : Breach::None;
    if (sprite->tag != cell.m_nIndex)
        return Breach::ForeignTag;
    // Elements are measured from RestPosition, the layer above from PositionOf.
    if (IsAstray(*sprite, RestPosition(cell)))
        return Breach::SpriteElsewhere;
    // No motion puts a picture right, so a busy sprite shows its record's too. A spent special without a colour has no
    // frame to compare with: any picture of it in sight is of an element that is none.
    if (IsSpentSpecial(cell) && sprite->visible && sprite->opacity > 0)
        return Breach::SpentInSight;
    if (const std::string frame = ElementFrameOf(cell);
        !sprite->picture.empty() && !frame.empty() && sprite->picture != frame)
        return Breach::WrongPicture;
    // A running action excuses visibility and scale from here on; IsAstray has already excused the
    // position.
    if (sprite->busy)
        return Breach::None;
    if (!sprite->visible || sprite->opacity == 0 || IsShrunk(*sprite, elementScale))
        return Breach::Unseen;
    // Blocks in the element's place come in sizes of their own.
    if (!isBlock && IsOffScale(*sprite, elementScale))
        return Breach::WrongScale;
    return Breach::None;
}

Mend MendFor(Breach breach, const BlankDes& cell)
{
    switch (breach) {
    case Breach::None: return Mend::None;
    case Breach::LayerElsewhere: return Mend::PlaceLayer;
    case Breach::BlockUndrawn: return Mend::DrawBlock;
    case Breach::WrongPicture: return Mend::Redress;
    // Wrong tags, places, visibility and scales share one remedy, as Reshow resets them together.
    // A spent special is broken instead, because showing it again would bring back an element that
    // has already gone off.
    default: return IsSpentSpecial(cell) ? Mend::Break : Mend::Reshow;
    }
}

Tidying TidyingOf(Vec2 offset, bool claimed)
{
    // An offset of (1, 1) is 1.41 long and is corrected without a report. One of (3, 4) is 5 long,
    // so it is corrected and reported as LeftAside. At 25 the sprite stays where it is, and
    // FindBreach finds it as SpriteElsewhere. A claim takes precedence in the report, but does not
    // change whether the sprite is placed.
    const float away = offset.Length();
    const Breach breach = claimed            ? Breach::FlashLeft
                          : away > kDrift    ? Breach::None
                          : away > kRounding ? Breach::LeftAside
                                             : Breach::None;
    return {.unflash = claimed, .place = away <= kDrift, .breach = breach};
}

bool BoardCheck::IsAtRest() const
{
    const LevelState& state = State();
    // The scan of the cells comes last, so it runs only once the flags, counters and queue have
    // all passed.
    return Get<BoardInput>().IsOpen() && Get<DropControl>().IsBoardStill() && !state.m_bGameOver && !state.m_bInRound &&
           state.m_nFlyingNum == 0 && state.m_nFireworksNum == 0 && state.m_nButterFlyNum == 0 &&
           state.m_vSpecialEraseQueue.empty() && std::ranges::all_of(Board().getBlankInfo(), IsCellStill);
}

void BoardCheck::CheckIfAtRest()
{
    if (!IsAtRest())
        return;
    const bool reports = GameStatus().m_bDeveloperRun;
    for (BlankDes& cell : Board().getBlankInfo()) {
        // One breach per cell is found at a time. If a mended cell has a second one, a later tick
        // finds it while the board is at rest.
        const Breach breach = cell.Exists() ? FindBreach(cell) : Breach::None;
        if (breach == Breach::None)
            continue;
        // The text has to be made before the mend, which changes the values it quotes.
        const std::string fault = Describe(cell, breach);
        if (!reports) {
            LogWarning("The board mends {}", fault);
            MendCell(cell, breach);
        } else {
            Report(fault);
        }
    }
}

void BoardCheck::TidyResting()
{
    const bool reports = GameStatus().m_bDeveloperRun;
    for (const BlankDes& cell : Board().getBlankInfo()) {
        Sprite* sprite = cell.m_pElementSprite.Get();
        // Moving a sprite under a running action would interfere with that action, so such sprites
        // are left alone.
        if (!sprite || !cell.IsAtRest() || sprite->ActionCount() > 0)
            continue;
        const Tidying tidying = TidyingOf(sprite->Position() - RestPosition(cell), IsClaimed(*sprite));
        if (reports && tidying.breach != Breach::None) {
            const std::string fault = Describe(cell, tidying.breach);
            // The correction below wipes out the evidence, so the first fault is kept for
            // FindFault.
            if (m_strTidied.empty())
                m_strTidied = fault;
            Report(fault);
        }
        if (tidying.unflash)
            RemoveClaimedFlash(cell);
        if (tidying.place)
            sprite->SetPosition(RestPosition(cell));
    }
}

void BoardCheck::Report(const std::string& fault)
{
    // The check runs on each tick, and the set keeps a lasting breach from filling the log. The
    // whole text is the key, so the same cell is reported again when its offset or picture
    // changes.
    if (m_setReported.insert(fault).second)
        LogError("The board at rest breaks its record: {}", fault);
}

std::string BoardCheck::FindFault() const
{
    for (const BlankDes& cell : Board().getBlankInfo()) {
        if (const Breach breach = cell.Exists() ? FindBreach(cell) : Breach::None; breach != Breach::None)
            return Describe(cell, breach);
    }
    // This text is never cleared, so a tidied fault stays on record for as long as this object
    // lives.
    return m_strTidied;
}

Breach BoardCheck::FindBreach(const BlankDes& cell) const
{
    // The optionals own the looks while the free function reads them through pointers; nullopt
    // becomes the null that stands for no node.
    const std::optional<NodeLook> layer =
        cell.m_pFixedBlockNode ? std::optional(LookOf(*cell.m_pFixedBlockNode)) : std::nullopt;
    const std::optional<NodeLook> sprite =
        cell.HasSprite() ? std::optional(LookOf(*cell.m_pElementSprite)) : std::nullopt;
    // The leading colons are needed, because the member of the same name hides the free function.
    return ::FindBreach(cell, layer ? &*layer : nullptr, sprite ? &*sprite : nullptr, GetResScale());
}

std::string BoardCheck::Describe(const BlankDes& cell, Breach breach) const
{
    const auto [row, col] = Board().CellOf(cell.m_nIndex);
    const Sprite* sprite = cell.m_pElementSprite.Get();
    // The printed offset is taken from PositionOf, but the breach tests use RestPosition. Where
    // the two differ, a sprite in its proper place prints an offset other than zero.
    const Vec2 off = sprite ? sprite->Position() - PositionOf(cell) : Vec2();
    const float scale = sprite ? sprite->Scale() : 0;
    const std::string_view picture = sprite ? std::string_view(sprite->GetPicture().Name()) : std::string_view();
    return fmt::format("cell ({}, {}): {} (sprite at {:+.0f}, {:+.0f})", row, col,
                       fmt::format(fmt::runtime(Words(breach)), scale, GetResScale(), picture, ElementFrameOf(cell)),
                       off.x, off.y);
}

void BoardCheck::MendCell(BlankDes& cell, Breach breach)
{
    switch (MendFor(breach, cell)) {
    case Mend::None: break;
    case Mend::PlaceLayer: cell.m_pFixedBlockNode->SetPosition(PositionOf(cell)); break;
    case Mend::DrawBlock: DrawBlock(cell); break;
    case Mend::Reshow: Reshow(cell); break;
    case Mend::Redress: DressElement(*cell.m_pElementSprite, cell); break;
    case Mend::Break:
        // The tag goes first, since the sprite's callbacks find their cell by it and a foreign tag
        // would break another cell.
        cell.m_pElementSprite->SetTag(cell.m_nIndex);
        // As when the special went off: its own cell's break takes it, unless a cover would take that hit.
        if (cell.IsUncovered())
            Get<ElementBreak>().actionCallBack(*cell.m_pElementSprite);
        else
            Get<ElementBreak>().BreakSpentElement(cell);
        // A break that did not take the element leaves it at least in sight.
        if (cell.IsAtRest() && cell.HasSprite())
            Reshow(cell);
        break;
    }
}

void BoardCheck::Reshow(BlankDes& cell)
{
    Sprite& sprite = *cell.m_pElementSprite;
    sprite.Tagged(cell.m_nIndex).At(RestPosition(cell)).Hidden(false).Faded(255);
    // A block keeps its own size unless it has shrunk away; a plain element always returns to the
    // board's scale.
    if (cell.m_nSlotBlockType == BlockType::None || IsShrunk(LookOf(sprite), GetResScale()))
        sprite.SetScale(GetResScale());
}

void BoardCheck::DrawBlock(BlankDes& cell)
{
    Sprite& sprite = Layer()
                         .Add<Sprite>()
                         .At(RestPosition(cell))
                         .Scaled(GetResScale())
                         .Z(GetMoveElementZOrder())
                         .Tagged(cell.m_nIndex);
    DressCell(sprite, cell);
    // A sprite in a cell that holds a key is not tracked with the element sprites.
    if (!cell.HoldsKey())
        Get<ElementSprites>().Track(sprite);
    cell.m_pElementSprite = sprite;
}
