/*
 * Sends one star from the top bar's step label to a cell for each launch of the end bonus. An
 * invisible schedule and a visible trail run side by side: a tagged sprite waits, takes the step
 * off, waits out the flight and lands, while a separate head and glow fly the curve. Both use the
 * same delay and kFlightSeconds, so they have to change together.
 */
#include "level/erase/StepFlights.h"

#include "base/Random.h"
#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/erase/EffectArrivals.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/ShockWave.h"
#include "level/erase/SpecialLook.h"
#include "level/flow/RoundReferee.h"
#include "level/flow/StarBar.h"
#include "level/flow/TopBar.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLastFlySound = 10;

/// Leaves sideways and arrives from above, or the other way round.
Action Swerve(Vec2 from, Vec2 to)
{
    // For a flight from (0, 900) to (300, 300) a third is (100, -200). The control points are then
    // (100, 900) and (300, 500), or else (0, 700) and (200, 300).
    const Vec2 third = (to - from) / 3;
    if (Random().Below(2) == 0)
        return BezierTo(StepFlights::kFlightSeconds, from + Vec2(third.x, 0), to - Vec2(0, third.y), to);
    return BezierTo(StepFlights::kFlightSeconds, from + Vec2(0, third.y), to - Vec2(third.x, 0), to);
}

} // namespace

void StepFlights::Launch(const BlankDes& cell, float delay, bool last)
{
    const Action arrive = Get<EffectArrivals>().Land([this, last](Node& star) {
        NotifyStepFlyOverCallBack(star);
        if (last)
            Get<EffectArrivals>().LastMoveOverCallBack(star);
    });
    const Vec2 from = Get<TopBar>().StepLabelPoint();
    // This sprite stays at the label and only carries the timing. Its tag is how
    // NotifyStepFlyOverCallBack finds the target cell.
    Sprite& star = Layer().Add<Sprite>(kPlaceholderPicture).At(from).Z(kZTrail).Scaled(2).Tagged(cell.m_nIndex);
    star.Run(Sequence(Delay(delay), Call([this] { DeduceStepOverCallBack(); }), Delay(kFlightSeconds), arrive));
    AddTrail(from, PositionOf(cell), delay);
}

void StepFlights::AddTrail(Vec2 from, Vec2 to, float delay)
{
    const Action flight = Sequence(Delay(delay), Swerve(from, to), Delay(0.2f), RemoveSelf());
    const auto [head, glow] = AddTrails(Layer(), "GameLayer/steak.png", from, 1, 0.6f);
    head.Run(flight);
    glow.Run(flight);
}

void StepFlights::DeduceStepOverCallBack()
{
    // The first eleven flights play notes 0 to 10, then the scale repeats: index 11 plays 1 and
    // index 20 plays 0.
    const int note = m_nFlySoundIndex <= kLastFlySound ? m_nFlySoundIndex : m_nFlySoundIndex % kLastFlySound;
    PlaySound(fmt::format("sound/fly0_{}.mp3", note));
    ++m_nFlySoundIndex;
    if (Stage().IsTimed()) {
        // With 7 seconds left, the count stops at 0 instead of going to -3.
        State().m_nLeftStep = std::max(State().m_nLeftStep - kSecondsPerStep, 0);
        Get<TopBar>().UpdateStepShow();
    }
    Get<RoundReferee>().DeduceStep();
}

void StepFlights::NotifyStepFlyOverCallBack(const Node& star)
{
    if (IsVictoryShown(Layer()))
        return;
    BlankDes& cell = Cell(star.Tag());
    Get<StarBar>().AddScore(Stage().StepAward);
    PlayEffectOnce(Layer(), kGemElementCreate, 0).At(PositionOf(cell)).Z(kZBlast);
    Get<ShockWave>().Ripple(Board().CellOf(star.Tag()));
    // The award has been paid by now, even if the star finds nothing to hit. A moving cell keeps
    // its status.
    if (!cell.HasSprite() || cell.m_nColor == ElementColor::None) {
        if (cell.m_nStatus != CellState::Moving)
            Get<ElementBreak>().LeaveEmpty(cell);
        return;
    }

    cell.m_nSlotBlockType = BlockType::None;
    Sprite& sprite = *cell.m_pElementSprite;
    Sprite& ring = AddCentred(sprite, "GameLayer/ui_GameLayer_Circle.png", 0).Scaled(0.2f).Faded(150);
    ring.Run(Sequence(ScaleTo(0.6f, 1.5f), RemoveSelf()));
    FadeInClaimedFlash(cell);
    if (!cell.IsSpecial()) {
        // Claimed, so that nothing moves it before its break.
        cell.m_nStatus = CellState::Erasing;
        Get<ElementBreak>().Claim(sprite, Delay(0.2f));
    }
}
