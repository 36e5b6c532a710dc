/*
 * Scatters 400 clouds up a scrolling column and gives each an endless drift of its own. The
 * content is as tall as the last cloud's position, about 399,000 units, and ScrollBy moves it.
 */
#include "map/chapter/CloudField.h"

#include <fmt/core.h>

#include "base/Random.h"
#include "engine/Engine.h"
#include "map/chapter/MapLayout.h"

using namespace engine;

namespace {

constexpr int kClouds = 400;
constexpr int kCloudPictures = 3;
constexpr int kCloudSpacing = 1000;
constexpr float kCrossingSeconds = 10;

/// Out of sight on the far side, across to the near side, and home again.
Action Drift(const Node& cloud)
{
    const Vec2 left{-cloud.Width() / 2, cloud.Y()};
    const Vec2 right{kPageWidth + cloud.Width() / 2, cloud.Y()};
    const bool leftFirst = cloud.X() > kPageWidth / 2.0f;
    // A cloud heads for the farther edge. From three quarters of the page width it takes 7.5
    // seconds to the left, 10 across and 2.5 home, so the last leg is never negative.
    const float firstLeg = (leftFirst ? cloud.X() : kPageWidth - cloud.X()) * kCrossingSeconds / kPageWidth;
    return Forever(Sequence(MoveTo(firstLeg, leftFirst ? left : right),
                            MoveTo(kCrossingSeconds, leftFirst ? right : left),
                            MoveTo(kCrossingSeconds - firstLeg, cloud.Position())));
}

} // namespace

CloudField::CloudField(float height) : ScrollView({kPageWidth, height}) {}

bool CloudField::init()
{
    SetTouchEnabled(false);
    int y = 0;
    for (int i = 0; i < kClouds; ++i) {
        const std::string picture = fmt::format("SelectStage/Bg_Cloud_{}.png", Random().Between(1, kCloudPictures));
        const int x = Random().Between(100, 499);
        // Neighbours stay at least 601 units apart in height.
        y = kCloudSpacing * i + Random().Between(-200, 199);
        Sprite& cloud = Container().Add<Sprite>(picture).At(x, y);
        // Drift reads the position as its way home, so the cloud must be placed first.
        cloud.Run(Drift(cloud));
    }
    Container().SetContentSize({kPageWidth, y});
    return true;
}
