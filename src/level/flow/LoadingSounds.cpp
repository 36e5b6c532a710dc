/*
 * Builds the list of sound paths that LoadingLayer then loads one per timer call, so each name
 * added here makes the loading screen a little longer.
 */
#include "level/flow/LoadingLayer.h"

#include <fmt/core.h>

// The fixed part comes to 80 paths, which take 80 calls of ProcessTimeSheduler; the 81st leaves
// the screen. Stage 0 adds four more.
std::vector<std::string> LoadingLayer::PreloadList(int stage)
{
    std::vector<std::string> paths;
    const auto add = [&paths](std::initializer_list<const char*> names) {
        for (const char* name : names)
            paths.push_back(fmt::format("sound/{}.mp3", name));
    };
    // Both ends are included: "ice_break" from 0 to 3 gives four paths, sound/ice_break_0.mp3 to
    // sound/ice_break_3.mp3.
    const auto addSeries = [&paths](const char* name, int first, int last) {
        for (int number = first; number <= last; ++number)
            paths.push_back(fmt::format("sound/{}_{}.mp3", name, number));
    };

    add({"big_blast_line"});
    addSeries("blast_line", 1, 10);
    addSeries("comb", 1, 10);
    add({"blast_line_two", "ButtonClick", "ChooseLevelNoPass", "CoinMove", "ChooseLevelPassed", "CollectFound",
         "DoRefresh", "drop", "ElementChange", "ElementChangeFail", "ElementClick", "FiveMoveLeft", "fly0"});
    // These are sound/fly0_1.mp3 to sound/fly0_9.mp3, besides the plain sound/fly0.mp3 added just
    // above.
    addSeries("fly0", 1, 9);
    add({"FlyStepOver", "FlyToStep", "GameComboNotice", "GameTarget", "GenerateSnow", "GenerateSpecial"});
    addSeries("ice_break", 0, 3);
    add({"IceCrush", "KeyDrop", "KeyOver", "LevelClear", "Lighting_super", "NoticeReChange", "PanelOut", "ReachTarget",
         "RealiveItem", "SelectItem", "SnowCrush1", "StartMove", "TwoSpecial", "UnlockLock", "win",
         "GernarateSpecialWord0", "SayGood", "SayNice", "SayExcellent"});
    add({"New/Obstacle_MagicDrop_DropBlast", "New/Obstacle_MagicDrop_Flower", "New/Obstacle_Stone1",
         "New/Obstacle_StoneStatue", "New/Obstacle_Grass1", "New/Scene_ChapterUnlock", "New/Obstacle_Stone2",
         "New/Obstacle_Thorn1"});
    if (stage == 0)
        add({"New/FirstLevel_CrystalEmpowered", "New/FirstLevel_ElementLine", "New/FirstLevel_Light_1", "StartMove"});
    return paths;
}
