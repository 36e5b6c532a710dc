/*
 * Moves a card between two bounds. Press stops it, Drag follows the finger with resistance
 * outside, and Release decides whether the caller must repeat Glide, which slows the card step by
 * step until it rests or meets a bound.
 */
#include "cash/wechat/GlideScroller.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMaxOvershoot = 100;
constexpr float kTapSlop = 20;
constexpr float kGlideSpeed = 10;
constexpr float kBounceSpeed = 5;
constexpr float kRestSpeed = 0.1f;
constexpr double kFriction = 0.95;

} // namespace

float GlideScroller::Overshoot(float direction) const
{
    return direction > 0 ? m_fOffset - m_fUpper : m_fLower - m_fOffset;
}

void GlideScroller::Press()
{
    m_fSpeed = 0;
    m_fDragDistance = 0;
}

void GlideScroller::Drag(float delta)
{
    m_fSpeed = delta;
    m_fDragDistance += std::abs(delta);
    const float overshoot = Overshoot(delta);
    // At 40 beyond the bound the divisor is 40 * 0.125 + 3 = 8, so a drag of 16 moves 2; dragging
    // back inwards moves in full.
    const float resistance = overshoot > 0 ? overshoot * 0.125f + 3 : 1;
    m_fOffset = std::clamp(m_fOffset + delta / resistance, m_fLower - kMaxOvershoot, m_fUpper + kMaxOvershoot);
}

GlideScroller::Outcome GlideScroller::Release()
{
    if (std::abs(m_fSpeed) > kGlideSpeed) {
        m_fSpeed = std::copysign(kGlideSpeed, m_fSpeed);
        m_bBounces = true;
        return {.glides = true, .isTap = false};
    }
    const bool isOutside = m_fOffset > m_fUpper || m_fOffset < m_fLower;
    if (isOutside) {
        m_fSpeed = m_fOffset > m_fUpper ? -kGlideSpeed : kGlideSpeed;
    }
    return {.glides = isOutside, .isTap = m_fDragDistance < kTapSlop};
}

bool GlideScroller::Glide()
{
    // A card released at 310 over an upper bound of 300 with speed 10 turns to -10 and lands on
    // 300.
    if (m_bBounces && Overshoot(m_fSpeed) > 0) {
        m_fSpeed = -m_fSpeed;
    }
    // The card stops at the first bound on its way: the one that it returns to, or else the one ahead.
    const bool isRising = m_fSpeed > 0;
    const bool isReturning = Overshoot(-m_fSpeed) >= 0;
    const float stop = isRising == isReturning ? m_fLower : m_fUpper;
    const float next = m_fOffset + m_fSpeed;
    m_fOffset = isRising ? std::min(next, stop) : std::max(next, stop);

    // Starting at 10, the steps add up to nearly 200 before rest, enough to return from the
    // largest overshoot of 100.
    m_fSpeed = static_cast<float>(m_fSpeed * kFriction);
    m_bBounces = m_bBounces && std::abs(m_fSpeed) >= kBounceSpeed;
    return m_fOffset != stop && std::abs(m_fSpeed) >= kRestSpeed;
}
