#include "core/CGameStatusMgr.h"
#include "drive/Screens.h"
#include "tools/editor/GameEditorLayer.h"

namespace drive {
namespace {

/// [LEVEL]. The editor has a screen of its own, so the game is started again in its run mode if need be.
void OpenEditor(Session& session, Arguments& arguments)
{
    EnterRunMode(session, RunModeLevelEditor, true);
    GameStatus().GotoStage(arguments.Int(1));
    engine::ReplaceScene(GameEditorLayer::createScene());
}

const Screens kScreens{{"GameEditorLayer", {"", "28"}, OpenEditor}};

} // namespace
} // namespace drive
