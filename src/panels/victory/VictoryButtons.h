#pragma once

#include "engine/scene/Node.h"

#include <optional>

class GameVictoryLayer;

namespace panels {

class VictoryResults;

/// The ways on from a won level, and the video that triples its coins.
class VictoryButtons {
public:
    VictoryButtons(GameVictoryLayer& panel, VictoryResults& results);

private:
    enum ButtonTag : int { TagClose = 1, TagReplay = 2, TagNext = 3, TagVideo = 4 };

    void AddMenu(bool withVideo, bool wobbles);
    void Press(engine::Node& button);
    void DropPress();
    void DelayJumpCallBack(int tag);
    void GoOn();
    void OpenLevelStart();
    void MenuDoubleVideoCallBack(engine::Node& button);
    void StartCoinVideo();
    void GrantBonus(bool timedOut);
    void DoubleShowCoinAward(int bonus);

    GameVictoryLayer& m_panel;
    VictoryResults& m_results;
    engine::Handle<engine::Node> m_menu;
    bool m_bPressPending = false; ///< A pressed button still wobbles.
    std::optional<int> m_stageBeforeReplay;
};

/// Back to the map's music and the map.
void LeaveForMap();

} // namespace panels
