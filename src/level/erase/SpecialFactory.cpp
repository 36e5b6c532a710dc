/*
 * Collects specials by cell index, then turns a cell's sprite into its special.
 * GenerateSpecialElement leaves the board's cells alone; only ShowCreation touches them, and it
 * reads the cell's colour at that moment, so the colour must be settled before it runs.
 */
#include "level/erase/SpecialFactory.h"

#include "level/LevelNodes.h"
#include "level/board/ElementLook.h"
#include "level/erase/SpecialLook.h"

using namespace engine;

namespace {

constexpr int kActionRaise = 101011;

void AddWhirl(Sprite& sprite, int z, float degrees, float scale)
{
    Armature& whirl = PlayEffectOnce(sprite, kGemElementCreate, 0).At(sprite.Center()).Z(z).Scaled(0.6f);
    whirl.Run(Parallel(RotateBy(1, degrees), ScaleTo(1, scale)));
}

} // namespace

void SpecialFactory::GenerateSpecialElement(int kind, int row, int col, int direction)
{
    const int index = Board().IndexOf({row, col});
    m_mapGenerateSpecial.emplace(index, SpecialElementDes{kind, {row, col}, direction});
    State().m_mapGeneratedSpecialFlag.emplace(index, 1);
}

void SpecialFactory::ShowCreation(const SpecialElementDes& special)
{
    BlankDes& cell = Cell(special.m_Cell);
    // Comes before the sprite check, so a cell without a sprite loses its slot block too.
    if (special.m_nKind != SpecialKind::ColorBall && special.m_nKind != SpecialKind::Plain)
        cell.m_nSlotBlockType = BlockType::None;
    if (!cell.HasSprite())
        return;
    Sprite& sprite = *cell.m_pElementSprite;
    // Slime under a lock leaves the cell free to take a match's special, and stays on it.
    RemoveAllButSlime(sprite);
    sprite.SetOpacity(255);
    // A plain entry ends here: stripped and opaque, but with its old picture.
    if (special.m_nKind == SpecialKind::Plain)
        return;

    ShowNewSpecial(sprite, ElementPicture(special.m_nKind, cell.m_nColor, special.m_nDirection), GetResScale(),
                   PositionOf(cell));
    sprite.Run(Sequence(Delay(0.1f), SetZ(kZElement)), kActionRaise);
    // The two whirls turn opposite ways, below and above.
    AddWhirl(sprite, 50, 360, 2);
    AddWhirl(sprite, 101, -360, 1.2f);
}
