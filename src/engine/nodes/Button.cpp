/*
 * Keeps up to three pictures and a callback, and draws the picture that fits the enabled and
 * pressed flags. Only the normal picture sets the content size, so a change of state never alters
 * the layout. The flags are set from outside, and Activate checks the enabled flag again before it
 * calls back.
 */
#include "engine/nodes/Button.h"

#include "engine/render/Painter.h"

namespace engine {

Button::Button(Picture normal, Picture pressed, Callback<Button&> onTap)
    : Button(std::move(normal), std::move(pressed), {}, std::move(onTap))
{
}

Button::Button(Picture normal, Picture pressed, Picture disabled, Callback<Button&> onTap)
    : m_pressed(std::move(pressed)), m_disabled(std::move(disabled)), m_onTap(std::move(onTap))
{
    SetAnchor(anchors::kCenter);
    SetNormalPicture(std::move(normal));
}

Button& Button::OnTap(Callback<Button&> onTap)
{
    m_onTap = std::move(onTap);
    return *this;
}

Button& Button::SetEnabled(bool enabled)
{
    m_bEnabled = enabled;
    return *this;
}

Button& Button::SetNormalPicture(Picture picture)
{
    m_normal = std::move(picture);
    SetContentSize(m_normal.GetSize());
    return *this;
}

Button& Button::SetPressedPicture(Picture picture)
{
    m_pressed = std::move(picture);
    return *this;
}

Button& Button::SetDisabledPicture(Picture picture)
{
    m_disabled = std::move(picture);
    return *this;
}

void Button::Activate()
{
    if (m_bEnabled) {
        // A copy, since the callback may replace itself.
        const Callback<Button&> onTap = m_onTap;
        onTap(*this);
    }
}

void Button::Draw(Painter& painter)
{
    const Picture& wanted = !m_bEnabled ? m_disabled : m_bPressed ? m_pressed : m_normal;
    // Without a disabled or pressed picture the button keeps its normal look in that state.
    const Picture& shown = wanted.IsEmpty() ? m_normal : wanted;
    // A picture of another size spreads evenly around the centre: with Center() at (50, 20), one
    // of 120 by 48 starts at (-10, -4).
    painter.DrawPicture(shown, {Center() - shown.GetSize().Center(), shown.GetSize()}, {GetColor()});
}

} // namespace engine
