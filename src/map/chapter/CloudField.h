#pragma once

#include "engine/nodes/ScrollView.h"

/// A very tall column of clouds that drift from side to side, seen through a window a page wide.
/// It takes no touches and moves only when told to.
class CloudField : public engine::ScrollView {
public:
    explicit CloudField(float height);
    bool init() override;

    void ScrollBy(float distance) { SetContentOffset(ContentOffset() + engine::Vec2(0, distance)); }
};
