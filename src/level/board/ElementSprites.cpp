/*
 * Builds the opening board and later clears away stray sprites. The start runs in a fixed order:
 * an optional random fill, the rules' own start, then for each existing cell its content and after
 * that its slime, and, once the sprites have grown to size, the hand-over to LevelStart. A cell's
 * status follows from whether it ended up with something to show. Tracked sprites go into a list,
 * which CheckElements compares with the nodes that the cells still hold.
 */
#include "level/board/ElementSprites.h"

#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "level/LevelNodes.h"
#include "level/board/BlockStack.h"
#include "level/board/BoardInput.h"
#include "level/board/Conveyors.h"
#include "level/board/ElementLook.h"
#include "level/board/InitialFill.h"
#include "level/flow/LevelStart.h"
#include "rules/GameRulesInferface.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kScaleInTime = 0.5f;
constexpr int kZSlimeMark = 10000001;

bool AsksForRandomStart(const StageInfo& stage)
{
    // Values 0 and 2 skip the random fill; any other, such as 1 or 3, asks for it.
    return stage.RandomInitElement != 0 && stage.RandomInitElement != 2;
}

/// Whether the level file gives the cell an element.
bool StartsWithElement(const BlankDes& cell)
{
    if (cell.m_nSpecialKind == SpecialKind::ColorBall)
        return true;
    // Relies on the order of the SpecialKind values: kinds strictly between ColorBall and Plain
    // need a colour, while a colour ball needs none.
    if (cell.m_nSpecialKind > SpecialKind::ColorBall && cell.m_nSpecialKind < SpecialKind::Plain)
        return cell.m_nColor != ElementColor::None;
    return !cell.IsSpecial() && IsMatchColor(cell.m_nColor);
}

} // namespace

void ElementSprites::GameInit()
{
    if (AsksForRandomStart(Stage()))
        Get<InitialFill>().FillInitData();
    Rules().GameInit();

    BoardInput& input = Get<BoardInput>();
    input.ListenToBoard();
    for (BlankDes& cell : Board().getBlankInfo()) {
        // A conveyor brings cells to its holes.
        if (cell.Exists() || Get<Conveyors>().CheckIsRiver(cell.m_nIndex))
            input.AddTouchSprite(cell.m_nIndex);
        if (cell.Exists()) {
            StartCell(cell);
            // Slime hangs on the cell's sprite, so StartCell, which may make that sprite, goes
            // first.
            AddSlimeMark(cell);
        }
    }
    Layer().After(kScaleInTime, "ElementsOutsOverCallBack", [this] { ElementsOutsOverCallBack(); });
}

void ElementSprites::StartCell(BlankDes& cell)
{
    if (cell.m_nExist == CellExist::StartsEmpty) {
        cell.m_nExist = CellExist::Open;
        cell.m_pElementSprite.Remove();
        cell.Vacate();
        cell.m_nStatus = CellState::Empty;
        return;
    }

    bool coversBlock = false;
    // The first case that fits wins, so a slot block or a droppable layer keeps StartElement from
    // putting an element into the same cell.
    if (CConfigFileMgr::instance()->getArroundInfo().contains(cell.m_nFixedBlockType)) {
        cell.m_nColor = UnmatchableColor();
    } else if (cell.m_nSlotBlockType != BlockType::None) {
        StartSlotBlock(cell);
    } else if (CheckSomeBlankHaveCanMoveSpecialType(cell.m_nIndex)) {
        coversBlock = static_cast<bool>(cell.m_pFixedBlockNode);
    } else if (cell.HasBlock(BlockType::Pillar) || cell.HasBlock(BlockType::DoublePillar)) {
        cell.m_nColor = ElementColor::None;
    } else {
        StartElement(cell);
    }
    ArmCoveredBomb(cell);
    // A droppable block without an element sprite still fills its cell, hence coversBlock; a cell
    // with neither is Empty.
    cell.m_nStatus = cell.HasSprite() || coversBlock ? CellState::AtRest : CellState::Empty;
}

void ElementSprites::StartSlotBlock(BlankDes& cell)
{
    const int type = cell.m_nSlotBlockType;
    RemoveLayer(cell, type);
    // Keys and coloured blocks keep the colour they came with; fruit is colourless, and the rest
    // get a colour that cannot match.
    if (type == BlockType::Fruit)
        cell.m_nColor = ElementColor::Colorless;
    else if (type != BlockType::Key && !HasTrait(type, BlockTrait::Colored))
        cell.m_nColor = UnmatchableColor();
    if (!cell.HasSprite())
        return;

    Sprite& sprite = cell.m_pElementSprite->Tagged(cell.m_nIndex);
    if (type == BlockType::TimeBomb) {
        cell.m_nCounter = State().m_nBombStartCount;
        AddBombCounter(sprite, cell.m_nColor, cell.m_nCounter);
        AddBombFuse(sprite);
        Get<BoardInput>().ListenToCell(sprite);
    }
    if (type != BlockType::Key)
        Track(sprite);
    ScaleIn(sprite);
}

void ElementSprites::StartElement(BlankDes& cell)
{
    if (!StartsWithElement(cell)) {
        cell.m_nSpecialKind = SpecialKind::Plain;
        return;
    }
    if (cell.m_nSpecialKind == SpecialKind::Line)
        cell.m_nDirection = RandomLineDirection();
    // StartsWithElement has already judged the special by its colour, so the colour can be dropped
    // only now, and before RestPosition and DressElement read the record.
    if (cell.IsSpecial())
        cell.m_nColor = UnmatchableColor();

    Sprite& sprite = Layer().Add<Sprite>().At(RestPosition(cell)).Z(GetMoveElementZOrder()).Tagged(cell.m_nIndex);
    DressElement(sprite, cell);
    cell.m_pElementSprite = sprite;
    Track(sprite);
    ScaleIn(sprite);
}

void ElementSprites::ArmCoveredBomb(BlankDes& cell)
{
    for (SpecialElementDataDes& layer : cell.m_vecBlockStack) {
        if (layer.m_nType != BlockType::TimeBomb || !layer.m_pNode)
            continue;
        layer.m_nCounter = State().m_nBombStartCount;
        AddBombCounter(*layer.m_pNode, cell.m_nColor, layer.m_nCounter);
    }
}

void ElementSprites::AddSlimeMark(BlankDes& cell)
{
    // From here on slime is a child of the element's sprite, and no longer a layer.
    const auto takeSlime = [&cell]() -> int {
        for (const int type : {BlockType::Slime, BlockType::DoubleSlime}) {
            if (RemoveLayer(cell, type))
                return type;
        }
        return BlockType::None;
    };
    const int slime = takeSlime();
    if (slime == BlockType::None)
        return;
    // A second pass clears the other kind: with one Slime and one DoubleSlime layer, the first
    // pass returns Slime and this one drops DoubleSlime.
    takeSlime();

    Node* carrier = cell.m_pElementSprite.Get();
    if (const SpecialElementDataDes* block = FindDroppableLayer(cell); !carrier && block)
        carrier = block->m_pNode.Get();
    if (carrier)
        AddSlime(*carrier, slime, kZSlimeMark);
}

void ElementSprites::ScaleIn(Sprite& sprite)
{
    sprite.Scaled(0.01f).Run(ScaleTo(kScaleInTime, GetResScale()));
}

void ElementSprites::ElementsOutsOverCallBack()
{
    // In other modes the next step comes 1.5 s after GameInit: 0.5 s of growing and 1 s more.
    if (CGameStatusMgr::instance()->m_nRunMode == RunModeGame)
        Get<LevelStart>().DoAfterGameInit();
    else
        Layer().After(1.0f, "TopUiShowSheduler", [this] { Get<LevelStart>().TopUiShowSheduler(); });
}

void ElementSprites::Track(Sprite& sprite)
{
    m_vecElementSprites.emplace_back(sprite);
}

void ElementSprites::CheckElements()
{
    std::vector<const Node*> inUse;
    for (const BlankDes& cell : Board().getBlankInfo()) {
        if (!cell.Exists())
            continue;
        inUse.push_back(cell.m_pElementSprite.Get());
        inUse.push_back(cell.m_pFixedBlockNode.Get());
    }
    std::ranges::sort(inUse);

    // Sprites no longer in the scene go first, so that the search below can follow each handle
    // that remains.
    std::erase_if(m_vecElementSprites, [](const Handle<Sprite>& sprite) { return !sprite.IsChild(); });
    const auto stray = std::ranges::find_if(m_vecElementSprites, [&](const Handle<Sprite>& sprite) {
        const Node* node = sprite.Get();
        // A sprite with a running action may still be on its way, so it is spared until a later
        // call finds it idle.
        return node->ActionCount() == 0 && !std::ranges::binary_search(inUse, node);
    });
    if (stray != m_vecElementSprites.end()) {
        stray->Remove();
        m_vecElementSprites.erase(stray);
    }
}

void ElementSprites::StopDropEffectAndCheckElements(int effectId)
{
    CAudioMgr::instance()->StopEffect(effectId);
    CheckElements();
}

bool ElementSprites::CheckSomeBlankHaveCanMoveSpecialType(int index) const
{
    return FindDroppableLayer(Cell(index)) != nullptr;
}
