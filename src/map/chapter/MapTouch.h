#pragma once

#include "map/chapter/MapPart.h"
#include "map/chapter/MapScroller.h"

/// The one listener that scrolls the map and hands taps on to its buttons.
class MapTouch : public MapPart {
public:
    using MapPart::MapPart;

    void Listen();

private:
    bool TouchBegan(const engine::Node& mask, const engine::Touch& touch);
    void TouchMoved(const engine::Node& mask, const engine::Touch& touch);
    void TouchEnded(const engine::Touch& touch);
    void MoveScorllTimeSheduler();
    void Apply(const MapScroller::Step& step);
    float Offset() const;

    MapScroller m_scroller;
    /// Where the finger was at the last touch event, on the mask.
    engine::Vec2 m_touchPos;
};
