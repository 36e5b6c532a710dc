/*
 * Changes how sprites look when a special is born, claimed or released, and adds the trails of
 * flying effects. A claim has no field in the cell's record: it exists only as a child of the
 * sprite tagged kTagClaimedFlash, which AddClaimedFlash puts there, IsClaimed looks for and
 * RemoveClaimedFlash takes off. The records are read here, never written.
 */
#include "level/erase/SpecialLook.h"

#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"
#include "ui/Tags.h"

using namespace engine;

void RedrawAsElement(Sprite& sprite, const BlankDes& cell)
{
    RemoveAllButSlime(sprite);
    sprite.SetOpacity(255);
    DressElement(sprite, cell);
}

void ShowNewSpecial(Sprite& sprite, Picture picture, float restScale, Vec2 place)
{
    StopFidgeting(sprite);
    sprite.SetPosition(place);
    sprite.SetPicture(std::move(picture));
    AddSpecialSparkle(sprite);
    // The swell multiplies whatever scale the sprite has, but the second half ends at restScale
    // exactly. The wobble's turns add up to zero (-15 + 30 - 15), so the sprite regains its angle
    // after half a second.
    const Action swell = Sequence(ScaleBy(0.5f, 1.5f), ScaleTo(0.5f, restScale));
    const Action wobble = Sequence(RotateBy(0.125f, -15), RotateBy(0.25f, 30), RotateBy(0.125f, -15));
    sprite.Run(Parallel(swell, wobble), kActionSwell);
}

void PlayTransformation(Node& sprite)
{
    std::vector<Picture> frames = NumberedFrames("GenerateItems.plist", "Transfermation", 14);
    // Must come before the frames are moved into the animation, as it takes its first picture from
    // them.
    Sprite& flash = AddCentred(sprite, frames.front(), 0);
    flash.Run(Sequence(Animate(0.04f, std::move(frames)), RemoveSelf()));
}

Picture PowerAwardPicture(int kind)
{
    // Kinds out of range, and SquareBomb, fall back to the line picture.
    const bool ownPicture = kind >= 0 && kind < SpecialKind::Plain && kind != SpecialKind::SquareBomb;
    return ElementPicture(ownPicture ? kind : SpecialKind::Line, ElementColor::First);
}

Picture WhitePicture(const BlankDes& cell, const std::string& otherwise)
{
    switch (cell.m_nSlotBlockType) {
    case BlockType::TimeBomb: return Picture::Frame("Element_White_Bomb.png");
    case BlockType::LuckySack: return Picture::Frame("Element_White_Lucky.png");
    case BlockType::ColorStone: return Picture::Frame("Element_White_ChangeColor.png");
    default: return Picture::Frame(otherwise);
    }
}

// The cell must have a sprite.
Sprite& AddClaimedFlash(const BlankDes& cell)
{
    Sprite& sprite = *cell.m_pElementSprite;
    // An element that several claims reach shows one flash, which the break that takes them all takes away.
    sprite.RemoveChildByTag(kTagClaimedFlash);
    Picture white = WhitePicture(cell, "Element_White_1.png");
    if (cell.IsSpecial()) {
        // A claimed butterfly is drawn as a colour ball.
        const bool asBall =
            cell.m_nSpecialKind == SpecialKind::ColorBall || cell.m_nSpecialKind == SpecialKind::Butterfly;
        const int kind = asBall ? SpecialKind::ColorBall : cell.m_nSpecialKind;
        sprite.SetPicture(ElementPicture(kind, cell.m_nColor, cell.m_nDirection));
        AddSpecialSparkle(sprite);
        white = Picture::Frame(asBall ? "Element_Rainbow_White.png" : "Element_White_1.png");
    }
    return AddCentred(sprite, std::move(white), kZFlash).Tagged(kTagClaimedFlash);
}

void FadeInClaimedFlash(const BlankDes& cell)
{
    // Starts at opacity 100 rather than 0, so the claim is visible at once.
    AddClaimedFlash(cell).Faded(100).Run(FadeTo(0.2f, 255));
}

void RemoveClaimedFlash(const BlankDes& cell)
{
    if (!cell.HasSprite())
        return;
    Sprite& sprite = *cell.m_pElementSprite;
    sprite.RemoveChildByTag(kTagClaimedFlash);
    // A special that a butterfly dropped or a colour ball made keeps its element's colour, and once spent is that plain
    // element again, though it may still be drawn as the bomb it was.
    if (const std::string frame = ElementFrameOf(cell); !frame.empty())
        sprite.SetPicture(Picture::Frame(frame));
    KeepInPlace(sprite, cell);
}

bool IsClaimed(const Node& sprite)
{
    return sprite.ChildByTag(kTagClaimedFlash) != nullptr;
}

Trails AddTrails(Node& layer, const std::string& picture, Vec2 at, float headFade, float glowFade)
{
    const auto add = [&](float fade, float minSegment) -> MotionStreak& {
        return layer.Add<MotionStreak>(fade, minSegment, 20.0f, Color{}, picture).At(at).Z(kZTrail);
    };
    // Braces evaluate in order, so the head is added before the glow. The layer owns both streaks,
    // and the references last only as long as they do.
    return {add(headFade, 2), add(glowFade, 1).SetBlend(Blend::Additive)};
}

bool IsVictoryShown(const Node& layer)
{
    // The panel is sought among the children of the layer's parent, not in the layer itself; a
    // layer without a parent gives false.
    return layer.Parent() && layer.Parent()->ChildByTag(ui::kTagVictoryPanel);
}
