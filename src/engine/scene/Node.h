#pragma once

#include "engine/geometry/Rect.h"
#include "engine/geometry/Transform.h"
#include "engine/input/Touch.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Chainable.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Painter;
struct RunningAction;
struct Timer;

/// How a node limits what its children show.
struct Clip {
    Node* stencil = nullptr; ///< Placed like a child. Without one, the node's own box is the shape.
    float alphaThreshold = 1;
    bool inverted = false;
};

/// Constructs a node and calls its `init`; null when that fails.
template <class T, class... Args>
Ref<T> Make(Args&&... args);

/// An element of the scene tree. Its parent owns it; everyone else keeps a Handle.
class Node : public Chainable<Node, std::enable_shared_from_this<Node>> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// The second step of construction, called by Make and Add: a screen builds its content here.
    virtual bool init() { return true; }

    // The tree

    /// Constructs a child, calls its `init` and adds it. If `init` fails it is not added and lasts only this frame.
    template <class T, class... Args>
    T& Add(Args&&... args);
    /// Adds a node made earlier, which must not be null. One that has a parent moves here and keeps its actions.
    template <class T>
    T& Add(Ref<T> child);
    template <class T>
    T& Add(Ref<T> child, int z);
    template <class T>
    T& Add(Ref<T> child, int z, int tag);

    /// Cancels the subtree's actions, timers and listening at once; the nodes last until the end of the frame.
    void RemoveFromParent();
    void RemoveChildByTag(int tag);
    void RemoveAllChildren();

    Node* Parent() const { return m_pParent; }
    /// A copy in drawing order, so children may be removed while it is walked.
    std::vector<Node*> Children() const;
    int ChildCount() const { return static_cast<int>(m_vecChildren.size()); }
    /// The first direct child with the tag; null if there is none or it is not a T.
    template <class T = Node>
    T* ChildByTag(int tag) const;
    /// Whether the node is in the running scene (or the overlay).
    bool IsRunning() const { return m_bRunning; }
    /// Expires with the node.
    std::weak_ptr<void> Lifetime() const;

    int Tag() const { return m_nTag; }
    void SetTag(int tag) { m_nTag = tag; }
    int ZOrder() const { return m_nZOrder; }
    void SetZOrder(int z);
    /// Orders drawing and touches before the tree does. Not inherited.
    float GlobalZ() const { return m_fGlobalZ; }
    void SetGlobalZ(float z) { m_fGlobalZ = z; }

    // Place and look

    /// Of the anchor, from the parent's lower-left corner.
    Vec2 Position() const { return m_position; }
    float X() const { return m_position.x; }
    float Y() const { return m_position.y; }
    void SetPosition(Vec2 position) { m_position = position; }
    void SetX(float x) { m_position.x = x; }
    void SetY(float y) { m_position.y = y; }
    /// Towards the viewer, under the perspective camera.
    float Depth() const { return m_fDepth; }
    void SetDepth(float depth) { m_fDepth = depth; }

    Vec2 Anchor() const { return m_anchor; }
    void SetAnchor(Vec2 anchor) { m_anchor = anchor; }
    /// Unscaled.
    Size ContentSize() const { return m_size; }
    float Width() const { return m_size.width; }
    float Height() const { return m_size.height; }
    /// The middle of the node in its own coordinates: where a centred child goes.
    Vec2 Center() const { return LocalBox().Center(); }
    void SetContentSize(Size size) { m_size = size; }

    float Scale() const { return m_scale.x; }
    float ScaleX() const { return m_scale.x; }
    float ScaleY() const { return m_scale.y; }
    void SetScale(float scale) { m_scale = {scale, scale}; }
    void SetScale(float x, float y) { m_scale = {x, y}; }
    void SetScaleX(float x) { m_scale.x = x; }
    void SetScaleY(float y) { m_scale.y = y; }
    /// Clockwise, in degrees.
    float Rotation() const { return m_fRotation; }
    void SetRotation(float degrees) { m_fRotation = degrees; }
    /// About the horizontal axis, in degrees; a negative angle tilts the top away.
    float RotationX() const { return m_fRotationX; }
    void SetRotationX(float degrees) { m_fRotationX = degrees; }

    bool IsVisible() const { return m_bVisible; }
    /// Whether the node and all its ancestors are visible.
    bool IsShown() const;
    void SetVisible(bool visible) { m_bVisible = visible; }
    /// 0 to 255. Not inherited.
    int Opacity() const { return m_color.a; }
    void SetOpacity(int opacity) { m_color.a = Color::Channel(opacity); }
    /// The tint; its alpha is the opacity, which SetColor leaves alone.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color.WithAlpha(m_color.a); }
    /// The node is drawn by each camera whose flag is in the mask; the default camera's is 1.
    unsigned CameraMask() const { return m_nCameraMask; }
    void SetCameraMask(unsigned mask, bool withChildren = true);

    // Coordinates. "World" is the screen in design units, perspective included.

    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;
    Vec2 WorldPosition() const;
    Rect LocalBox() const;
    /// In the parent's coordinates, scaled and turned.
    Rect BoundingBox() const;
    Rect WorldBox() const;
    bool HitTest(Vec2 world) const;
    Transform ToParentTransform() const;
    Transform ToWorldTransform() const;

    // Actions; see also Run

    void StartAction(Action action, int tag);
    /// Stops the oldest action with the tag.
    void StopAction(int tag);
    void StopAllActions();
    bool HasAction(int tag) const;
    int ActionCount() const { return static_cast<int>(m_vecActions.size()); }
    void SetActionSpeed(int tag, float speed);

    // Timers. The callback may take the scaled seconds since it last fired.

    /// If the timer is already repeating, only its interval changes. An interval of 0 is every frame.
    void Every(float interval, std::string_view name, Callback<float> callback);
    /// If the timer is pending, it starts again.
    void After(float delay, std::string_view name, Callback<float> callback);
    void StopTimer(std::string_view name);
    void StopAllTimers();
    bool HasTimer(std::string_view name) const;

    /// Freezes the node's own timers, playback and the actions now running; not its children's.
    void Pause();
    void Resume();
    bool IsPaused() const { return m_bPaused; }

    // Input

    /// Adds a listener that is offered every touch, wherever it lands. The result may be kept to change its flags.
    TouchListener& OnTouch(TouchListener listener);
    /// Adds a listener that keeps every touch from whatever is behind this node.
    TouchListener& SwallowTouches();
    void RemoveTouchListeners();
    bool IsTouchEnabled() const { return m_bTouchEnabled; }
    /// Switches all of the node's own touch listeners.
    void SetTouchEnabled(bool enabled) { m_bTouchEnabled = enabled; }
    /// Sets the key listener, which answers whether it consumed the key.
    void OnKey(std::function<bool(Key)> listener) { m_onKey = std::move(listener); }

    // Notifications; see engine::Post. The callback may take the posted integer.

    /// A second registration for the same name is ignored.
    void Observe(std::string_view name, Callback<int> callback);
    void StopObserving(std::string_view name);
    void StopObservingAll();

    /// What the node shows, for tools and tests: a picture's path, an animation's name or a label's text.
    virtual std::string Describe() const { return {}; }

protected:
    /// What a node's position refers to.
    enum class Placement {
        ByAnchor,
        ByCorner, ///< The lower-left corner; the anchor is only the pivot of scale and rotation.
        ByOrigin, ///< The node's own (0, 0), which is the middle of its box; the anchor is not used.
    };

    void SetPlacement(Placement placement) { m_placement = placement; }
    /// A node that is placed, entered and cleaned up like a child but is neither listed nor drawn: a stencil.
    Node* HiddenChild() const { return m_pHiddenChild.get(); }
    void SetHiddenChild(Ref<Node> child);
    /// Has Update called each frame, after the actions and before the timers.
    void SetUpdating(bool updating);

    // The hooks need not call the base class.
    virtual void OnEnter() {}
    virtual void OnEnterTransitionDidFinish() {}
    virtual void OnExitTransitionDidStart() {}
    virtual void OnExit() {}
    virtual void Update(float /*seconds*/) {}
    /// Draws the node itself, in its own coordinates.
    virtual void Draw(Painter& /*painter*/) {}
    virtual std::optional<Clip> Clipping() const { return std::nullopt; }

private:
    friend class DrawOrder;
    friend class Input;
    friend class NotificationCenter;
    friend class SceneRecorder;
    friend class Scheduler;
    friend class Stage;

    void Adopt(Ref<Node> child);
    static void Discard(Ref<Node> node);
    Ref<Node> Detach();
    Node* FindChild(int tag) const;
    bool IsBehind(const Node& sibling) const;
    const std::vector<Ref<Node>>& SortedChildren() const;
    std::vector<Ref<Node>> Dependents() const;
    void Enter();
    void Exit();
    void Broadcast(void (Node::*hook)());
    void CancelScheduled();
    void SetRemoved(bool removed);
    void StartTimer(std::string_view name, float interval, bool repeats, Callback<float> callback);
    Timer* FindTimer(std::string_view name) const;
    RunningAction* FindAction(int tag) const;
    void Forget(RunningAction& action);
    void Forget(Timer& timer);

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_fRotation = 0;
    float m_fRotationX = 0;
    float m_fDepth = 0;
    float m_fGlobalZ = 0;
    Color m_color;
    Placement m_placement = Placement::ByAnchor;
    unsigned m_nCameraMask = 1;
    int m_nTag = kNoTag;
    int m_nZOrder = 0;
    bool m_bVisible = true;
    bool m_bRunning = false;
    bool m_bRemoved = false;
    bool m_bPaused = false;
    bool m_bIgnoresTimeScale = false;
    bool m_bTouchEnabled = true;
    mutable bool m_bChildrenSorted = true;

    Node* m_pParent = nullptr;
    mutable std::vector<Ref<Node>> m_vecChildren;
    Ref<Node> m_pHiddenChild;
    std::uint64_t m_nArrival = 0; ///< Breaks ties of z among siblings.
    std::uint64_t m_nNextArrival = 0;

    std::vector<std::shared_ptr<RunningAction>> m_vecActions;
    std::vector<std::shared_ptr<Timer>> m_vecTimers;
    std::shared_ptr<Node*> m_pUpdateSlot;
    std::vector<std::shared_ptr<TouchListener>> m_vecTouchListeners;
    std::function<bool(Key)> m_onKey;
    mutable std::shared_ptr<void> m_pLifeToken; ///< Stands in for ownership while the constructor runs.
};

/// Shares in the ownership of a node, so that it survives its removal and can be added again.
template <std::derived_from<Node> T>
Ref<T> Hold(T& node)
{
    return std::static_pointer_cast<T>(node.shared_from_this());
}

template <class T, class... Args>
Ref<T> Make(Args&&... args)
{
    Ref<T> node = std::make_shared<T>(std::forward<Args>(args)...);
    return static_cast<Node&>(*node).init() ? node : nullptr;
}

template <class T, class... Args>
T& Node::Add(Args&&... args)
{
    const Ref<T> child = std::make_shared<T>(std::forward<Args>(args)...);
    if (static_cast<Node&>(*child).init()) {
        Adopt(child);
    } else {
        Discard(child);
    }
    return *child;
}

template <class T>
T& Node::Add(Ref<T> child)
{
    Adopt(child);
    return *child;
}

template <class T>
T& Node::Add(Ref<T> child, int z)
{
    child->SetZOrder(z);
    return Add(std::move(child));
}

template <class T>
T& Node::Add(Ref<T> child, int z, int tag)
{
    child->SetTag(tag);
    return Add(std::move(child), z);
}

template <class T>
T* Node::ChildByTag(int tag) const
{
    return dynamic_cast<T*>(FindChild(tag));
}

} // namespace engine
