#pragma once

#include "engine/nodes/Sprite.h"

#include <optional>

/// The wheel and its turn, during which the whole game runs at double speed. Its tag is the slot of the last spin.
class TurntableWheel : public engine::Chainable<TurntableWheel, engine::Sprite> {
public:
    TurntableWheel();

    /// Brings the slot under the pointer and then reports it.
    void TurnTo(int slot, engine::Callback<int> onStopped);

protected:
    void OnExit() override { RestoreTimeScale(); }

private:
    void PinkSpeedMoveOverCallBack();
    void SpeedSheduler();
    void PinkSlowDownOverCallBack();
    void PinkMoveOverCallBack();
    void RestoreTimeScale();

    engine::Callback<int> m_onStopped;
    std::optional<float> m_fSavedTimeScale;
    float m_fBackTurn = 0;
    float m_fSlowStartRotation = 0;
};
