#pragma once

#include "engine/actions/Action.h"
#include "engine/geometry/Color.h"
#include "engine/geometry/Size.h"

namespace engine {

class Node;

inline constexpr int kNoTag = -1;

namespace anchors {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
} // namespace anchors

/// The words that place a new node in one expression and keep its type:
///
///     Sprite& star = board.Add<Sprite>("Star.png").At(40, 80).Z(2).Tagged(kTagStar);
///
/// A class of one's own gets them by deriving from `Chainable<Own, Base>` in place of `Base`.
template <class Self, class Base>
class Chainable : public Base {
    // Always Node, but looked up late, since Node itself derives from this template.
    using Owner = std::conditional_t<std::is_void_v<Self>, Self, Node>;

public:
    using Base::Base;

    Self& At(Number auto x, Number auto y) { return At({x, y}); }
    Self& At(Vec2 position) { return Set(&Owner::SetPosition, position); }
    Self& Z(int z) { return Set(&Owner::SetZOrder, z); }
    Self& Tagged(int tag) { return Set(&Owner::SetTag, tag); }
    Self& Anchored(Number auto x, Number auto y) { return Anchored({x, y}); }
    Self& Anchored(Vec2 anchor) { return Set(&Owner::SetAnchor, anchor); }
    Self& Sized(Number auto width, Number auto height) { return Sized({width, height}); }
    Self& Sized(Size size) { return Set(&Owner::SetContentSize, size); }
    Self& Scaled(float scale) { return Scaled(scale, scale); }
    Self& Scaled(float x, float y)
    {
        Set(&Owner::SetScaleX, x);
        return Set(&Owner::SetScaleY, y);
    }
    Self& Rotated(float degrees) { return Set(&Owner::SetRotation, degrees); }
    Self& Faded(int opacity) { return Set(&Owner::SetOpacity, opacity); }
    Self& Tinted(Color color) { return Set(&Owner::SetColor, color); }
    Self& Hidden(bool hidden = true) { return Set(&Owner::SetVisible, !hidden); }

    /// Starts an action. Its first step comes with the next update in which the node is in the running scene.
    Self& Run(Action action, int tag = kNoTag) { return Set(&Owner::StartAction, std::move(action), tag); }

private:
    template <class Setter, class... Values>
    Self& Set(Setter setter, Values... values)
    {
        Self& self = static_cast<Self&>(*this);
        (self.*setter)(std::move(values)...);
        return self;
    }
};

} // namespace engine
