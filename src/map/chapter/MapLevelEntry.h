#pragma once

#include "engine/nodes/Button.h"
#include "map/chapter/MapPart.h"

/// What the stage buttons, their envelope bubbles and the quick-level button do.
class MapLevelEntry : public MapPart {
public:
    static constexpr const char* kSoundLevelOut = "sound/LevelOutShow.mp3";

    using MapPart::MapPart;

    /// The sender's tag is its map stage.
    void menuChooseLevelCallback(engine::Button& sender);
    void menuClickBubbleCallback(engine::Button& sender);
    /// The quick-level button: straight to the frontier.
    void ChallengeCallBack(engine::Button& sender);

    static bool CheckStageHaveRedEvnlope(int mapStage);
    static bool HasEnvelopeWaiting(int mapStage);

    // Nothing in the game calls these.
    void LevelOutDelayCallBack();
    /// Hands out the award of the node's stage, if it has one.
    void CurMoveOverCallBack(engine::Node& node);

private:
    bool MayPlay();
    void Enter(engine::Button& sender, int mapStage);
};
