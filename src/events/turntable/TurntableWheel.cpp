#include "events/turntable/TurntableWheel.h"

#include "base/Random.h"
#include "engine/Engine.h"
#include "events/turntable/TurntableRules.h"
#include "ui/Sounds.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kDegreesPerSecond = 720;
constexpr float kFullTurn = 360;
constexpr int kTagLastTurn = 1;
constexpr const char* kSpeedTimer = "SpeedSheduler";

} // namespace

TurntableWheel::TurntableWheel() : Chainable(Picture("PinkAward/Turntable_Background_3.png"))
{
    Rotated(-15).Run(EaseOut(RotateTo(1, 0), 1));
}

void TurntableWheel::TurnTo(int slot, Callback<int> onStopped)
{
    m_onStopped = std::move(onStopped);
    m_fSavedTimeScale = Director::Current().TimeScale();
    Director::Current().SetTimeScale(2);
    ui::PlaySound("sound/Turntable_Start.mp3");

    // The opening swing may still be running, and would pull the wheel off its slot.
    StopAllActions();
    const turntable::TurnPlan plan = turntable::PlanTurn(Rotation(), slot, Random());
    const auto first = static_cast<float>(plan.first);
    const auto second = static_cast<float>(plan.second);
    m_fBackTurn = static_cast<float>(plan.back);
    Run(Sequence(EaseIn(RotateBy(first / kDegreesPerSecond, first), 2),
                 EaseOut(RotateBy(second / kDegreesPerSecond, second), second / kDegreesPerSecond),
                 Call([this] { PinkSpeedMoveOverCallBack(); })));
    SetTag(slot);
}

void TurntableWheel::PinkSpeedMoveOverCallBack()
{
    m_fSlowStartRotation = Rotation();
    Run(Sequence(RotateBy(1.5f, kFullTurn), Call([this] { PinkSlowDownOverCallBack(); })), kTagLastTurn);
    Every(0.01f, kSpeedTimer, [this] { SpeedSheduler(); });
}

void TurntableWheel::SpeedSheduler()
{
    const float left = 1 - (Rotation() - m_fSlowStartRotation) / kFullTurn;
    if (left < 0.01f) {
        StopTimer(kSpeedTimer);
        return;
    }
    // The speed follows what is left of the turn, and levels out so that the wheel does arrive.
    SetActionSpeed(kTagLastTurn, left > 0.1f ? left : 0.1f * std::pow(left, 1.0f / 32));
}

void TurntableWheel::PinkSlowDownOverCallBack()
{
    StopTimer(kSpeedTimer);
    if (std::abs(m_fBackTurn) < 3) {
        PinkMoveOverCallBack();
        return;
    }
    ui::PlaySound("sound/Turntable_Adjustment.mp3");
    Run(Sequence(Delay(0.1f), EaseIn(RotateBy(std::abs(m_fBackTurn) / 15, m_fBackTurn), 2),
                 Call([this] { PinkMoveOverCallBack(); })));
}

void TurntableWheel::PinkMoveOverCallBack()
{
    RestoreTimeScale();
    ui::PlaySound("sound/Turntable_Over.mp3");
    m_onStopped(Tag());
}

void TurntableWheel::RestoreTimeScale()
{
    if (m_fSavedTimeScale) {
        Director::Current().SetTimeScale(*m_fSavedTimeScale);
    }
    m_fSavedTimeScale.reset();
}
