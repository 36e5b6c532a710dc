/*
 * Builds the sprites of block layers and plays their breaking. Overlays, sounds and effects come
 * from the configuration by block type, with a few types handled in code. AddFirstLayerSprite also
 * rewrites the cell's colour or counter for some types, whereas AddLayerSprite only reads the
 * cell. Break effects are added to the sprite's parent, so they do not depend on the sprite
 * staying there.
 */
#include "level/board/LayerLook.h"

#include "data/CConfigFileMgr.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"

using namespace engine;

namespace {

void AddOverlays(Sprite& sprite, const std::vector<std::string>& pictures)
{
    // Later pictures lie above earlier ones: three of them get 10, 11 and 12.
    int z = 10;
    for (const std::string& picture : pictures)
        AddCentred(sprite, picture, z++);
}

void AddConfiguredOverlays(Sprite& sprite, int type)
{
    int found = 0;
    const SourceDes& source = CConfigFileMgr::instance()->getSourceInfoByID(type, found);
    // A value of -1 means that the configuration has no entry for the type; Diamond3 then gets its
    // fixed set, and other types get no overlays.
    if (found != -1) {
        AddOverlays(sprite, source.Adds);
    } else if (type == BlockType::Diamond3) {
        AddOverlays(sprite, {"GameLayer/Special/MoonGrass_Moon.png", "GameLayer/Special/MoonGrass_Double.png",
                             "GameLayer/Special/MoonGrass_Trible.png"});
    }
}

void AddBeanCount(Sprite& bean, int type, int count)
{
    const char* icon = type == BlockType::MoveBean ? "GameEditor/ui_Step.png" : "GameEditor/ui_Time.png";
    bean.Add<Sprite>(icon).At(bean.Center() + Vec2(-8, -5)).Z(1);
    bean.Add<BitmapLabel>("GameEditor/MagicBeanAnimationFont.fnt", std::to_string(count))
        .At(bean.Center() + Vec2(8, -5))
        .Z(5)
        .Tagged(kTagCounterLabel)
        .SetKerning(-1);
}

void PlayFrames(const BlockActionDes& step, const Node& sprite)
{
    const std::vector<Picture> frames = NumberedFrames(step.Plist, step.Pre, step.FrameNum);
    // Without frames there is no first picture to start from.
    if (frames.empty())
        return;
    // The parent is used unchecked here; PlayBreakEffect returns before this point when there is
    // none.
    sprite.Parent()
        ->Add<Sprite>(frames.front())
        .At(sprite.Position())
        .Z(kZEffect)
        .Run(Sequence(Animate(step.Interval, frames), RemoveSelf()));
}

} // namespace

Sprite* AddFirstLayerSprite(Node& layer, BlankDes& cell, int type, int z)
{
    // The picture depends on the colour, so it is chosen before the colour is rewritten below;
    // without a picture the record stays as it was.
    const std::string picture = BlockPicture(type, cell.m_nColor);
    if (picture.empty())
        return nullptr;

    const float scale = CGameRunningDataMgr::instance()->GetResScale() * kLayerOversize;
    Sprite& sprite = layer.Add<Sprite>(picture).At(PositionOf(cell)).Scaled(scale).Z(z);
    AddConfiguredOverlays(sprite, type);

    if (type == BlockType::Key) {
        AddKeyFlower(sprite);
    } else if (type == BlockType::Fruit) {
        cell.m_nColor = ElementColor::Colorless;
    } else if (type == BlockType::MoveBean || type == BlockType::TimeBean) {
        // The bean arrives with its count in the colour field: a colour of 5 becomes counter 5 and
        // the label "5". It has to be copied before the next line overwrites it.
        cell.m_nCounter = cell.m_nColor;
        cell.m_nColor = UnmatchableColor();
        AddBeanCount(sprite, type, cell.m_nCounter);
    } else if (type == BlockType::Stone || HasTrait(type, BlockTrait::Rooted)) {
        cell.m_nColor = UnmatchableColor();
    }
    return &sprite;
}

Sprite& AddLayerSprite(Node& layer, const BlankDes& cell, int type)
{
    const SourceDes& source = CConfigFileMgr::instance()->getSourceInfoByID(type);
    Sprite& sprite = layer.Add<Sprite>(source.Normal)
                         .At(PositionOf(cell))
                         .Z(GetSpecialBlockZOrder(cell.m_nFixedBlockType))
                         .Tagged(cell.m_nIndex);
    AddOverlays(sprite, source.Adds);
    return sprite;
}

void PlayBreakEffect(int type, const Node& sprite)
{
    const SourceDes& source = CConfigFileMgr::instance()->getSourceInfoByID(type);
    // The sound plays even for a sprite without a parent; the effects need one.
    if (!source.BreakSound.empty())
        PlaySound(source.BreakSound);
    if (!sprite.Parent())
        return;

    for (const BlockActionDes& step : source.BreakActions) {
        if (step.Type == BlockActionArmature)
            PlayOver(sprite, step.ExportJson, step.PlayIndex);
        else if (step.Type == BlockActionParticles)
            sprite.Parent()->Add<Particles>(step.Plist).At(sprite.Position()).Z(kZEffect).RemoveWhenFinished();
        else if (step.Type == BlockActionFrames)
            PlayFrames(step, sprite);
    }
}

void PlayOver(const Node& sprite, std::string_view exportPath, int movement)
{
    if (Node* parent = sprite.Parent())
        PlayEffectOnce(*parent, exportPath, movement)
            .At(sprite.Position())
            .Scaled(sprite.Scale())
            .Z(sprite.ZOrder() + 1);
}
