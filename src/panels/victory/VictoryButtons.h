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
    void menuNextCallback(engine::Node& button);
    void menuMainMenuCallback(engine::Node& button);
    void menuReplayCallback(engine::Node& button);
    /// Acts once the button has wobbled. False, and nothing happens, while the panel is busy.
    bool Press(engine::Node& button, engine::Callback<> action);
    void DropPress();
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
