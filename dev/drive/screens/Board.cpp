// The parts of the board that no level shows by itself.
#include "drive/Screens.h"
#include "harness/BoardProbe.h"
#include "harness/Fixtures.h"
#include "level/GameLayer.h"
#include "level/board/BoardShadows.h"
#include "level/board/GameBgLayer.h"
#include "level/board/obstacles/CoinBank.h"
#include "level/board/obstacles/IcePieces.h"

namespace drive {
namespace {

/// A board with holes, two of which touch at a corner.
LevelContext& ReadyBoard(Session& session)
{
    std::optional<StageInfo> level = dev::ReadFixture("holes");
    if (!level)
        throw Failure("cannot read the fixture holes");
    level->InitScene[4 * 8 + 1].m_nExist = CellExist::Hole;
    dev::EnterFixture(*level);
    session.game.Step();
    if (!session.game.WaitUntil(dev::BoardIsReady))
        throw Failure("the level does not start");
    return GameLayer::p_sGameLayer->Level();
}

void OpenShadows(Session& session, Arguments&)
{
    BoardShadows& shadows = ReadyBoard(session).Get<BoardShadows>();
    shadows.AddShadow();
    shadows.CheckBridge(3, 1, BridgeKind::Right);
}

void OpenBigIce(Session& session, Arguments&)
{
    LevelContext& level = ReadyBoard(session);
    level.State().m_nCombinationCell = MiddleCell(level.Board()).m_nIndex;
    level.Get<IcePieces>().BigIceMoveCallBack();
}

const Screens kScreens{
    {"GameBgLayer",
     {""},
     [](Session& session, Arguments&) {
         engine::ReplaceScene(GameBgLayer::createScene());
         // Its first mask is that of a level's fly-in camera, which is not here.
         GameBgLayer::p_sGameLayer->setMask(1);
         session.game.Step();
     }},
    {"BoardShadows", {""}, OpenShadows},
    {"IcePieces", {""}, OpenBigIce},
    {"CoinBank", {""}, [](Session& session, Arguments&) { ReadyBoard(session).Get<CoinBank>().BankBackCallBack(); }},
};

} // namespace
} // namespace drive
