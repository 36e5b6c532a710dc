/*
 * Compares the frame's shape with the design's and fixes the side that fills the frame. Half of
 * what is left on the other side, scaled from frame to design units, becomes the margin.
 */
#include "app/DesignResolution.h"

#include "ui/Screen.h"

using ui::kDesignSize;

ScreenFit FitPlayingArea(engine::Size frame)
{
    constexpr double kTallness = kDesignSize.height / kDesignSize.width;
    const double width = frame.width;
    const double height = frame.height;
    if (width * kTallness <= height) {
        const double margin = (height - kTallness * width) / 2 * kDesignSize.width / width;
        return {engine::ResolutionPolicy::FixedWidth, {0.0f, static_cast<float>(margin)}};
    }
    const double margin = (width - height / kTallness) / 2 * kDesignSize.height / height;
    return {engine::ResolutionPolicy::FixedHeight, {static_cast<float>(margin), 0.0f}};
}
