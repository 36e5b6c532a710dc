#pragma once

#include "engine/resources/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture button, anchored at its centre and as large as its normal picture. It works as a direct child of a Menu.
/// Its callback may take the button.
class Button : public Chainable<Button, Node> {
public:
    Button(Picture normal, Picture pressed, Callback<Button&> onTap = {});
    Button(Picture normal, Picture pressed, Picture disabled, Callback<Button&> onTap);

    Button& OnTap(Callback<Button&> onTap);
    Button& SetEnabled(bool enabled);
    bool IsEnabled() const { return m_bEnabled; }
    Button& SetNormalPicture(Picture picture);
    Button& SetPressedPicture(Picture picture);
    Button& SetDisabledPicture(Picture picture);

    bool IsPressed() const { return m_bPressed; }
    virtual void SetPressed(bool pressed) { m_bPressed = pressed; }
    /// Calls the callback, if the button is enabled.
    void Activate();

    std::string Describe() const override { return m_normal.Name(); }

protected:
    void Draw(Painter& painter) override;

private:
    Picture m_normal;
    Picture m_pressed;
    Picture m_disabled;
    Callback<Button&> m_onTap;
    bool m_bEnabled = true;
    bool m_bPressed = false;
};

} // namespace engine
