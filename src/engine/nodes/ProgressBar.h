#pragma once

#include "engine/resources/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a part of a picture, as a bar or as a sector from twelve o'clock. Anchored at its centre; starts at 0 %.
class ProgressBar : public Chainable<ProgressBar, Node> {
public:
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

    explicit ProgressBar(Picture picture, Fill fill = Fill::LeftToRight);

    float Percent() const { return m_fPercent; }
    /// Kept within 0 and 100.
    ProgressBar& SetPercent(float percent);
    ProgressBar& SetPicture(Picture picture);

    std::string Describe() const override { return m_picture.Name(); }

protected:
    void Draw(Painter& painter) override;

private:
    Picture m_picture;
    Fill m_fill;
    float m_fPercent = 0;
};

} // namespace engine
