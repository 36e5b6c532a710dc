/*
 * Queues touches, keys and text as closures, and runs them in order when Dispatch is called. A new
 * touch is offered to the listeners from front to back, and those that accept it are kept as
 * claims; its later moves and its end go to these claims alone. Claims do not own their node or
 * listener, so both are looked up again before each call. Backspace, Enter and typed text go to
 * the focused field, while other keys, or Backspace and Enter without a focus, go through the
 * nodes in the same order as touches.
 */
#include "engine/input/Input.h"

#include "engine/scene/DrawOrder.h"
#include "engine/scene/Stage.h"
#include "engine/text/TextField.h"

#include <algorithm>

namespace engine {
namespace {

void CollectBackToFront(Node& node, std::vector<Node*>& nodes)
{
    DrawOrder::Walk(
        node, [&](Node& child) { CollectBackToFront(child, nodes); }, [&] { nodes.push_back(&node); });
}

} // namespace

void Input::TouchDown(Vec2 point)
{
    m_vecQueue.push_back([this, point] { Begin(point); });
}

void Input::TouchMove(Vec2 point)
{
    m_vecQueue.push_back([this, point] { Continue(point, &TouchListener::moved); });
}

void Input::TouchUp(Vec2 point)
{
    m_vecQueue.push_back([this, point] { Finish(point, &TouchListener::ended); });
}

void Input::TouchCancel()
{
    // The location is read when the event runs, not when it is queued, so moves queued before the
    // cancel still count.
    m_vecQueue.push_back([this] { Finish(m_touch.location, &TouchListener::cancelled); });
}

void Input::Tap(Vec2 point)
{
    TouchDown(point);
    TouchUp(point);
}

void Input::PressKey(Key key)
{
    m_vecQueue.push_back([this, key] { DeliverKey(key); });
}

void Input::TypeText(std::string text)
{
    m_vecQueue.push_back([this, text = std::move(text)] {
        if (m_focus) {
            m_focus->InsertText(text);
        }
    });
}

void Input::SetFocusedField(TextField* field)
{
    m_focus = field;
}

void Input::Dispatch()
{
    // The queue is swapped for an empty one first, so what a handler queues waits for the next
    // Dispatch and cannot disturb this loop.
    for (const auto& event : std::exchange(m_vecQueue, {})) {
        event();
    }
}

std::vector<Node*> Input::FrontToBack() const
{
    std::vector<Node*> nodes;
    for (Node* root : {static_cast<Node*>(&m_stage.RunningScene()), &m_stage.Overlay()}) {
        const auto first = static_cast<std::ptrdiff_t>(nodes.size());
        CollectBackToFront(*root, nodes);
        // Only this root's part is sorted, so the overlay stays after the scene whatever its z,
        // and comes first once the list is reversed. Stability keeps the walk's order among nodes
        // of equal z.
        std::ranges::stable_sort(nodes.begin() + first, nodes.end(), {}, &Node::GlobalZ);
    }
    std::ranges::reverse(nodes);
    return nodes;
}

void Input::Begin(Vec2 point)
{
    // Listeners still holding an earlier touch are cancelled at its last location, before m_touch
    // is overwritten.
    Finish(m_touch.location, &TouchListener::cancelled);
    m_touch = {point, point, point};
    if (m_stage.IsChanging()) {
        return;
    }
    for (Node* node : FrontToBack()) {
        // The loop runs over a copy, since a began callback may change the node's listeners.
        for (const auto& listener : std::vector(node->m_vecTouchListeners)) {
            const bool listens = node->IsRunning() && node->IsTouchEnabled() && listener->enabled;
            if (listens && (!listener->began || listener->began(m_touch))) {
                m_vecClaims.push_back({node, listener});
                if (listener->swallows) {
                    return;
                }
            }
        }
    }
}

void Input::Continue(Vec2 point, Handler handler)
{
    m_touch.previous = std::exchange(m_touch.location, point);
    for (Claim& claim : m_vecClaims) {
        const std::shared_ptr<TouchListener> listener = claim.listener.lock();
        if (!listener || !claim.node || !claim.node->IsRunning()) {
            claim = {};
        } else if (claim.node->IsTouchEnabled() && listener->enabled && !m_stage.IsFading()) {
            ((*listener).*handler)(m_touch);
        } else {
            // The claim is dropped before the callback, so this listener hears nothing more of the
            // touch; the local pointer keeps it alive meanwhile.
            claim = {};
            listener->cancelled(m_touch);
        }
    }
}

void Input::Finish(Vec2 point, Handler handler)
{
    Continue(point, handler);
    m_vecClaims.clear();
}

void Input::DeliverKey(Key key)
{
    if (m_focus && key == Key::Backspace) {
        m_focus->DeleteBackward();
    } else if (m_focus && key == Key::Enter) {
        m_focus->InsertText("\n");
    } else if (!m_stage.IsChanging()) {
        for (Node* node : FrontToBack()) {
            // A copy, since a listener may replace itself.
            if (const auto listener = node->m_onKey; listener && node->IsRunning() && listener(key)) {
                return;
            }
        }
    }
}

} // namespace engine
