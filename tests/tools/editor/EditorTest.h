/*
 * Gives the editor tests a launched game and short ways to its level data.
 */
#pragma once

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/app/Director.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "tools/editor/LevelFileWriter.h"

#include <gmock/gmock.h>

/// The game, launched as the level editor, with level 1 as its only level.
class EditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_game.Launch());
        // Erasing all above 1 and then 0 leaves level 1, which Level() needs, since at() throws
        // for an absent stage.
        Levels().erase(Levels().upper_bound(1), Levels().end());
        Levels().erase(0);
    }

    // Any error the game logs fails the test, even if its expectations passed.
    void TearDown() override { EXPECT_THAT(m_game.Errors(), testing::IsEmpty()); }

    static StageTable& Levels() { return CConfigFileMgr::instance()->getStageDatas(); }
    static StageInfo& Level() { return Levels().at(GameStatus().GetCurrentStage()); }
    static std::string SavedText() { return editor::LevelFileText(Levels()); }

    dev::HeadlessGame m_game{{.mode = RunModeLevelEditor}};
};
