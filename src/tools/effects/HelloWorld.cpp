/*
 * Paints a sky gradient as a strip of coloured vertices. `UpdateBgColor` picks the gradient stops
 * around the scrolled view and keeps them in `m_vecStrip`; `Draw` only paints that strip, or a
 * plain morning colour while no update has filled it.
 */
#include "tools/effects/HelloWorld.h"

#include "core/CGameStatusMgr.h"
#include "engine/app/Director.h"
#include "engine/render/Painter.h"

using namespace engine;

namespace {

struct Stop {
    float height;
    Color color;
};

constexpr Color kMorning{55, 211, 234};
constexpr Color kAfternoon{60, 150, 225};
constexpr Color kNight{78, 58, 160};
constexpr std::array kBandColors{kMorning, kAfternoon, kNight, kMorning, kAfternoon};
/// Where each band starts: they are 2680, 2205, 2217 and 2680 high.
constexpr std::array<float, kBandColors.size()> kBandStarts{0, 2680, 4885, 7102, 9782};
constexpr float kLastBandHeight = 2700;
constexpr float kBlendHeight = 600;
constexpr float kMargin = 200;

// A band keeps its colour except near its borders, where two stops blend it into the next over
// 600. The border at 2680 gives morning at 2380 and afternoon at 2980.
std::vector<Stop> GradientStops()
{
    std::vector<Stop> stops{{0, kBandColors.front()}};
    for (std::size_t band = 1; band < kBandColors.size(); ++band) {
        stops.push_back({kBandStarts[band] - kBlendHeight / 2, kBandColors[band - 1]});
        stops.push_back({kBandStarts[band] + kBlendHeight / 2, kBandColors[band]});
    }
    stops.push_back({kBandStarts.back() + kLastBandHeight, kBandColors.back()});
    return stops;
}

} // namespace

Ref<Scene> HelloWorld::createScene()
{
    return MakeScene<HelloWorld>();
}

Ref<HelloWorld> HelloWorld::create()
{
    return Make<HelloWorld>();
}

bool HelloWorld::init()
{
    p_sGameLayer = this;
    return true;
}

void HelloWorld::UpdateBgColor(float offset)
{
    // Stages count from 1 and bands from 0. A stage below 1 takes the first band, one above 5 the
    // last.
    const int band = std::clamp(GameStatus().m_nCurBigStage, 1, static_cast<int>(kBandStarts.size())) - 1;
    const float bottom = std::abs(offset) + kBandStarts[band];
    const float reach = (WindowSize().height + kMargin) / 2;

    m_vecStrip.clear();
    for (const Stop& stop : GradientStops()) {
        // Of the stops below the view only the highest matters, and of those above it only the lowest.
        if (stop.height <= bottom - reach)
            m_vecStrip.clear();
        // Two vertices a stop, at the left and right edges, with heights relative to the scrolled
        // position.
        for (const float x : {0.0f, WindowSize().width})
            m_vecStrip.push_back({.position = {x, stop.height - bottom}, .color = stop.color});
        if (stop.height >= bottom + reach + kBlendHeight)
            break;
    }
}

void HelloWorld::menuCloseCallback()
{
    Director::Current().Quit();
}

void HelloWorld::Draw(Painter& painter)
{
    if (m_vecStrip.empty())
        painter.FillRect({{}, WindowSize()}, {.color = kMorning});
    else
        painter.DrawStrip({}, m_vecStrip);
}
