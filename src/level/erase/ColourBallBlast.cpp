/*
 * Plays three separate shows that cover the board. For a pair of colour balls, a gem animation
 * holds the ActionLock, and its end leads to BigColorMoveOverCallBack, which ends the swap, shakes
 * the board and starts the erase of the whole board. The ice show slides in a block with its
 * shadow and tells IcePieces when the block arrives. The white flash only lays overlays on
 * elements and blocks, and leaves the state of the cells as it is.
 */
#include "level/erase/ColourBallBlast.h"

#include "level/ActionLock.h"
#include "level/LevelNodes.h"
#include "level/board/obstacles/IcePieces.h"
#include "level/erase/ShockWave.h"
#include "level/erase/SpecialEffects.h"
#include "level/erase/SpecialLook.h"
#include "rules/BombCircles.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kPairDetonator = 20;
constexpr int kTagWhiteOverlay = 1002;
constexpr int kFlashWaves = 9;
constexpr int kFlashReach = 4;

/// The sound lasts as long as the gem's animation at the game's speed.
const char* ThunderSound()
{
    // The time scale is multiplied by ten and cut to a whole number, so 1.5 selects the first case
    // and 2 the second. Other speeds get the default sound.
    switch (static_cast<int>(Director::Current().TimeScale() * 10)) {
    case 15: return "sound/Lighting_super15.mp3";
    case 20: return "sound/Lighting_super2.mp3";
    default: return "sound/Lighting_super.mp3";
    }
}

// The tag lets Whiten see that a node already has its overlay. The overlay is returned so that the
// caller can run a further action on it beside the fade.
Sprite& AddOverlay(Node& parent, Picture picture, int z, float delay)
{
    Sprite& overlay = AddCentred(parent, std::move(picture), z).Tagged(kTagWhiteOverlay).Faded(10);
    return overlay.Run(Sequence(Delay(delay), FadeTo(0.4f, 255)));
}

Picture WhiteElement(const BlankDes& cell)
{
    // Elements without a match colour have no numbered picture to use, so they share the rainbow
    // one with the colour balls.
    if (cell.m_nSpecialKind == SpecialKind::ColorBall || !IsMatchColor(cell.m_nColor))
        return WhitePicture(cell, "Element_Rainbow_White.png");
    return WhitePicture(cell, fmt::format("Element_White_{}.png", cell.m_nColor));
}

} // namespace

void ColourBallBlast::DoBigColorBallShow(int row, int col)
{
    const BlankDes& cell = Cell({row, col});
    PlaySound(ThunderSound());
    State().m_pWordsMask->Hidden(false).Run(Sequence(Delay(2.2f), Hide()));
    Armature& gem = Layer().Add<Armature>(kPixieGemEffects).At(PositionOf(cell)).Z(kZGem).Play(PixieGem::PairBlast);
    // The gem itself holds the lock, so its callback releases the lock before it removes the gem.
    Get<ActionLock>().Take(gem);
    gem.OnComplete([this, index = cell.m_nIndex](Armature& self) {
        Get<ActionLock>().Release(self);
        self.RemoveFromParent();
        BigColorMoveOverCallBack(index);
    });
}

void ColourBallBlast::BigColorMoveOverCallBack(int index)
{
    // Cells anywhere on the board that are still Swapping come to rest here, before the erase
    // below starts.
    for (BlankDes& cell : Board().getBlankInfo()) {
        if (cell.m_nStatus == CellState::Swapping)
            cell.m_nStatus = CellState::AtRest;
    }
    const BlankIndexDes at = Board().CellOf(index);
    ShockWave& shock = Get<ShockWave>();
    shock.ShakeScene(2, 12, 0.02f);
    shock.DoneBombEffectShow(PositionOf(Cell(index)), SpecialKind::SquareBomb, kPairDetonator);
    shock.DoBombEffectShow(at.m_nRow, at.m_nCol, 15, 18, 1, /*bounce=*/true);
    Get<SpecialEffects>().DoSpecialErase({.kind = SpecialKind::ColorBall,
                                          .cell = at,
                                          .partnerColor = ElementColor::First,
                                          .effect = EraseSequence::BoardWave});
}

void ColourBallBlast::StarColorBigShow()
{
    // Whole-number halves give the middle cell: on a board of nine by nine, row 4 and column 4.
    const Vec2 centre = PositionOf(Cell({Board().GetXlineNum() / 2, Board().GetYLineNum() / 2}));
    const Action leave = Sequence(Delay(2), FadeOut(0.4f), RemoveSelf());
    Sprite& ice = Layer().Add<Sprite>("GameLayer/BigIce.png").Anchored(anchors::kBottomLeft).Z(100010);
    ice.At(centre + Vec2(400, 400));
    // The call sits between the move and the wait, so the pieces react just as the block arrives,
    // after 0.2 seconds. The block then stays for two seconds and fades in 0.4.
    ice.Run(Sequence(MoveTo(0.2f, centre), Call([this] { Get<IcePieces>().BigIceMoveCallBack(); }), leave));
    Sprite& shadow = Layer().Add<Sprite>("GameLayer/BigIce_Shadow.png").Anchored(anchors::kTopLeft).Z(100009);
    shadow.At(centre + Vec2(400, -400)).Run(Sequence(MoveTo(0.1f, centre), leave));
}

void ColourBallBlast::DoColorBigShow(int row, int col)
{
    for (int wave = 0; wave < kFlashWaves; ++wave) {
        for (const BlankIndexDes offset : BoardWaveRings(/*merged=*/false)[wave]) {
            const BlankDes& cell = Cell(BlankIndexDes{row, col} + offset);
            // The rings can reach further than the square, so the offset is checked on both axes:
            // (4, -4) is in, (2, 5) is not. The flash spreads outwards by 0.1 seconds a ring, and
            // the last ring starts at 0.8.
            const bool inSquare = std::abs(offset.m_nRow) <= kFlashReach && std::abs(offset.m_nCol) <= kFlashReach;
            if (inSquare && cell.Exists() && !cell.HoldsKey())
                Whiten(cell, 0.1f * static_cast<float>(wave));
        }
    }
}

void ColourBallBlast::Whiten(const BlankDes& cell, float delay)
{
    Sprite* const element = cell.m_pElementSprite.Get();
    const int layer = cell.m_nFixedBlockType;
    if (cell.m_nStatus == CellState::Moving || cell.m_nStatus == CellState::Erasing) {
        // The swelling waits for the fade of 0.4 seconds to finish. In ring 3 the overlay whitens
        // from 0.3 to 0.7 and grows until 1.0. This case comes first, so it also holds for a
        // moving or erasing cell with chocolate.
        if (element)
            AddOverlay(*element, WhiteElement(cell), 1, delay).Run(Sequence(Delay(delay + 0.4f), ScaleTo(0.3f, 1.1f)));
    } else if (CheckIfChocolate(layer)) {
        Node* const block = cell.m_pFixedBlockNode.Get();
        // Here the block turns white, not the element, and a block that still has an overlay gets
        // no second one.
        if (block && !block->ChildByTag(kTagWhiteOverlay))
            AddOverlay(*block, fmt::format("GameLayer/Element_White_Tree{}.png", layer), 1, delay);
    } else if (element && !IsBeeCover(layer) && !element->ChildByTag(kTagWhiteOverlay)) {
        AddOverlay(*element, WhiteElement(cell), kZFlash, delay);
    }
}
