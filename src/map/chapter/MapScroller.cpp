/*
 * Works out how far the map moves for a drag, a release or a glide step. The caller passes in the
 * current offset and applies the returned step, while speed, distance and two flags are kept here
 * between calls. Drag records its last step as the speed, and Release turns that into a fling, a
 * spring-back or rest.
 */
#include "map/chapter/MapScroller.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kOvershoot = 20;
constexpr float kHideUiDistance = 10;
constexpr float kTapDistance = 20;
constexpr float kFlingSpeed = 10;
constexpr float kShowUiSpeed = 5;
constexpr float kSpringSpeed = 2.5f;
constexpr float kRestSpeed = 0.1f;
constexpr float kDecay = 0.95f;

} // namespace

void MapScroller::Press()
{
    m_fScrollSpeed = 0;
    m_fMoveDistance = 0;
    m_bUiMayHide = true;
}

MapScroller::Step MapScroller::Drag(float offset, float distance)
{
    m_fScrollSpeed = distance;
    m_fMoveDistance += std::abs(distance);

    const float beyondEnd = distance > 0 ? offset : m_fLowest - offset;
    // Past the end a drag gets heavier: at offset 6, a step of 10 is divided by 6 / 3 + 3 = 5, so
    // the map moves 2.
    const float resistance = beyondEnd > 0 ? beyondEnd / 3 + 3 : 1;
    const float target = std::clamp(offset + distance / resistance, m_fLowest - kOvershoot, kOvershoot);

    const bool hidesUi = m_bUiMayHide && m_fMoveDistance > kHideUiDistance;
    if (hidesUi)
        m_bUiMayHide = false;
    return {.move = target - offset, .hidesUi = hidesUi};
}

MapScroller::Step MapScroller::Release(float offset)
{
    // A release this fast is not a tap, however short the drag was, and the UI waits for Glide to
    // ask for it.
    if (std::abs(m_fScrollSpeed) > kFlingSpeed) {
        m_bFling = true;
        return {.glides = true};
    }
    const bool springsBack = offset > 0 || offset < m_fLowest;
    // Decaying from 2.5, a spring-back covers about 48 points before it rests, more than the
    // overshoot of 20.
    if (springsBack)
        m_fScrollSpeed = offset > 0 ? -kSpringSpeed : kSpringSpeed;
    return {.showsUi = true, .glides = springsBack, .isTap = m_fMoveDistance < kTapDistance};
}

MapScroller::Step MapScroller::Glide(float offset)
{
    // Only the end ahead stops a glide, so a spring-back runs on into the map.
    const float unchecked = offset + m_fScrollSpeed;
    const float target = m_fScrollSpeed > 0 ? std::min(unchecked, 0.0f) : std::max(unchecked, m_fLowest);
    const bool hitEnd = target != unchecked;

    m_fScrollSpeed *= kDecay;
    const bool flingEnds = m_bFling && std::abs(m_fScrollSpeed) < kShowUiSpeed;
    if (flingEnds)
        m_bFling = false;
    return {.move = target - offset,
            .showsUi = hitEnd || flingEnds,
            .glides = !hitEnd && std::abs(m_fScrollSpeed) >= kRestSpeed};
}
