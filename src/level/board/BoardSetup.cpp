/*
 * Builds the board of a level from its stage data. InitController creates the rules, and BoxesInit
 * then fills the board cell by cell, adds the scenery and obstacles that depend on those cells,
 * settles the colours in play and lets the rules start. The rules must therefore exist before
 * BoxesInit runs.
 */
#include "level/board/BoardSetup.h"

#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"
#include "level/GameLayer.h"
#include "level/LevelRulesHost.h"
#include "level/board/BlockStack.h"
#include "level/board/BoardEdges.h"
#include "level/board/Conveyors.h"
#include "level/board/LayerLook.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "level/board/obstacles/Keys.h"
#include "level/board/obstacles/Statues.h"
#include "rules/ThreeElementsErase.h"

#include <set>

using namespace engine;

namespace {

/// Whatever is in a cell is drawn this far above its tile.
constexpr int kContentLift = 2;

/// The colour weights that the event levels bring along in place of the control rules.
std::optional<NumberGroups> EventItemControl()
{
    const CGameStatusMgr& status = *CGameStatusMgr::instance();
    const CConfigFileMgr& config = *CConfigFileMgr::instance();
    // Other game types get no weights here, which leaves the control rules in charge.
    if (status.m_nGameType == GameTypeLightSky)
        return FindOrEmpty(config.LightLevels, status.m_nSkyLevel).ItemControl;
    if (status.m_nGameType == GameTypeSkyArena)
        return FindOrEmpty(config.SkyArenas, status.m_nSkyArenaTerms).ItemControl;
    return std::nullopt;
}

/// Whether the cell's colour is one of those in play, on a level that does not list them.
bool ShowsColorInPlay(const BlankDes& cell)
{
    if (cell.m_nExist != CellExist::Open || cell.m_nSpecialKind == SpecialKind::ColorBall)
        return false;
    // A bomb or sack shows its colour even in a covered cell, so this comes before the test for
    // covers.
    if (cell.m_nSlotBlockType == BlockType::TimeBomb || cell.m_nSlotBlockType == BlockType::LuckySack)
        return true;
    return cell.IsUncovered() && !cell.HoldsKey();
}

} // namespace

void BoardSetup::InitController()
{
    CConfigFileMgr& config = *CConfigFileMgr::instance();
    RulesContext context{.board = Board(),
                         .stage = Stage(),
                         .eraseRules = config.getRulesInfo(),
                         .composeRules = config.getComposeEraseInfo(),
                         .obstacles = config.getArroundInfo(),
                         .controlRules = config.ControlRules,
                         .stageId = CGameStatusMgr::instance()->GetCurrentStage(),
                         .itemControl = EventItemControl(),
                         .clock = GameTime};
    Level().SetRules(std::make_unique<ThreeElementsErase>(std::move(context), Get<LevelRulesHost>()));
    // The static pointer has to follow each change of rules, or it would still point to the
    // previous ones.
    GameLayer::m_pRuleController = &Rules();
}

void BoardSetup::BoxesInit()
{
    Board().clearAllData();
    State().m_nLeftStep = Stage().Step;
    State().m_nBombStartCount = Stage().Bomb;

    // The cells come first, because the steps below look them up on the board. The edges ask which
    // cells are conveyors before AddConveyors runs, so that answer must not depend on it.
    AddCells();
    Get<BoardEdges>().AddEdge();
    Get<Statues>().AddStatues();
    Get<Conveyors>().AddConveyors();
    Get<AroundObstacles>().AddObstacles();
    AddTransports();
    Get<Keys>().AddKeyExits();
    AddWalls();
    for (const BlankIndexDes& point : Stage().DropPoints) {
        if (Board().OnBoard(point))
            Board().addDropPoint(Board().IndexOf(point));
    }
    // The colours are read from the finished cells and must be known before the rules start.
    AddColorsInPlay();
    Rules().BoxesInit();
}

void BoardSetup::AddCells()
{
    const std::vector<BlankDes>& scene = Stage().InitScene;
    for (int index = 0; index < Board().CellCount(); ++index) {
        // A scene shorter than the board is filled up with default cells.
        BlankDes cell = index < std::ssize(scene) ? scene[index] : BlankDes{};
        const CellCentre centre = Board().getBlankData()[index];
        cell.m_nIndex = index;
        cell.m_sPosX = static_cast<std::int16_t>(centre.x);
        cell.m_sPosY = static_cast<std::int16_t>(centre.y);
        if (cell.Exists() && !Get<Conveyors>().CheckIsRiver(index))
            AddGridTile(cell);

        // The lift comes after the tile, which stays at the cell's centre, and before the layers,
        // which are placed by the raised position.
        cell.m_sPosY += kContentLift;
        AddLayerSprites(cell);
        // Classifying copies node pointers out of the layers, so the layer sprites must already
        // exist.
        ClassifyStack(cell);
        // The record is moved away here, so it must be complete by now.
        Board().PushBlankDesInfo(std::move(cell));
    }
}

void BoardSetup::AddGridTile(const BlankDes& cell)
{
    constexpr const char* kTiles[2][2] = {{"GameLayer/Game_Grid_Mini_1.png", "GameLayer/Game_Grid_Mini_2.png"},
                                          {"GameLayer/Game_Grid_1.png", "GameLayer/Game_Grid_2.png"}};
    const BlankIndexDes at = Board().CellOf(cell.m_nIndex);
    // The parity of row plus column gives a chequered pattern: (2, 3) takes the second picture,
    // (2, 4) the first.
    const char* picture = kTiles[Board().GetBlankTypeFlag()][(at.m_nRow + at.m_nCol) % 2];
    Layer().Add<Sprite>(picture).At(PositionOf(cell)).Z(3).Faded(200);
}

void BoardSetup::AddLayerSprites(BlankDes& cell)
{
    int height = 0;
    for (SpecialElementDataDes& layer : cell.m_vecBlockStack) {
        // The position in the stack is added to the type's own order, so of two layers of one type
        // the upper is drawn in front.
        const int z = GetSpecialBlockZOrder(layer.m_nType) + height++;
        layer.m_pNode = AddFirstLayerSprite(Layer(), cell, layer.m_nType, z);
    }
}

void BoardSetup::AddTransports()
{
    for (const auto& [from, to] : Stage().Flys) {
        // A pair with an end that is no cell of the board is skipped whole.
        if (Cell(from).m_nIndex == kNoCell || Cell(to).m_nIndex == kNoCell)
            continue;
        // Elements travel from the "to" cell into the "from" cell, hence the crossed names.
        Layer()
            .Add<Sprite>("GameLayer/ui_SpecialPlay_Fly_To.png")
            .At(PositionOf(Cell(from)))
            .Scaled(GetResScale())
            .Z(99);
        Layer()
            .Add<Sprite>("GameLayer/ui_SpecialPlay_Fly_From.png")
            .At(PositionOf(Cell(to)))
            .Scaled(GetResScale())
            .Z(99);
    }
}

void BoardSetup::AddWalls()
{
    const char* picture =
        Board().GetBlankTypeFlag() ? "GameLayer/Game_Grid_Paddle_1.png" : "GameLayer/Game_Grid_Mini_Paddle_1.png";
    // A key is the cell's index times ten plus a digit for the side: 340 is cell 34 with the
    // picture unturned, 341 the same cell with the wall turned upright on the left.
    for (const auto& [key, value] : Stage().Paddle) {
        const BlankDes& cell = Cell(key / 10);
        const bool onTheLeft = key % 10 != 0;
        // Division rounds toward zero, so without the sign test a key of -5 would put a wall on
        // cell 0.
        if (key >= 0 && cell.m_nIndex != kNoCell)
            Layer().Add<Sprite>(picture).At(PositionOf(cell)).Rotated(onTheLeft ? 90 : 0).Z(50);
    }
}

void BoardSetup::AddColorsInPlay()
{
    // A list in the stage settles the matter, and the colours on the board are then not looked at.
    for (const int color : Stage().BallSeq)
        Board().AddElementType(color);
    if (!Stage().BallSeq.empty())
        return;

    std::set<int> shown;
    for (const BlankDes& cell : Board().getBlankInfo()) {
        if (ShowsColorInPlay(cell) && IsMatchColor(cell.m_nColor))
            shown.insert(cell.m_nColor);
    }
    // If no cell shows a colour, all of them come into play, so the board is never left without
    // one. If 2 and 3 are shown, just those two are added.
    for (int color = ElementColor::First; color <= ElementColor::Last; ++color) {
        if (shown.empty() || shown.contains(color))
            Board().AddElementType(color);
    }
}
