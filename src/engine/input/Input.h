#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {

class Stage;
class TextField;

/// Takes the player's input, from the window or from a script, and hands it to the nodes at the start of the next step.
/// Points are in design units.
class Input {
public:
    explicit Input(Stage& stage) : m_stage(stage) {}

    void TouchDown(Vec2 point);
    void TouchMove(Vec2 point);
    void TouchUp(Vec2 point);
    void TouchCancel();
    /// Down and up within one step.
    void Tap(Vec2 point);
    void PressKey(Key key);
    /// Goes to the text field that has the keyboard.
    void TypeText(std::string text);

    TextField* FocusedField() const { return m_focus.Get(); }
    void SetFocusedField(TextField* field);

    void Dispatch();

private:
    struct Claim {
        Handle<Node> node;
        std::weak_ptr<TouchListener> listener;
    };
    using Handler = Callback<const Touch&> TouchListener::*;

    void Begin(Vec2 point);
    void Continue(Vec2 point, Handler handler);
    void Finish(Vec2 point, Handler handler);
    void DeliverKey(Key key);
    std::vector<Node*> FrontToBack() const;

    Stage& m_stage;
    std::vector<std::function<void()>> m_vecQueue;
    std::vector<Claim> m_vecClaims;
    Touch m_touch;
    Handle<TextField> m_focus;
};

} // namespace engine
