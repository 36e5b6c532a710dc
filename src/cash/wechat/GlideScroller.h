#pragma once

/// The motion of a card that is dragged up and down: it resists beyond its bounds, glides on after a flick and springs
/// back. A larger offset is further up.
class GlideScroller {
public:
    struct Outcome {
        bool glides; ///< Call Glide until it says that the card rests.
        bool isTap;
    };

    /// Starts at the lower bound.
    explicit GlideScroller(float lower = 0, float upper = 0) : m_fLower(lower), m_fUpper(upper), m_fOffset(lower) {}

    float Offset() const { return m_fOffset; }

    void Press();
    void Drag(float delta);
    Outcome Release();
    /// One step; false once the card rests.
    bool Glide();

private:
    /// How far the card is beyond the bound that `direction` leads to; 0 or less within it.
    float Overshoot(float direction) const;

    float m_fLower;
    float m_fUpper;
    float m_fOffset;
    float m_fSpeed = 0;
    float m_fDragDistance = 0;
    bool m_bBounces = false;
};
