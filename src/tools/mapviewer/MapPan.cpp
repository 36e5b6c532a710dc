/*
 * Moves the map by an equal share of the distance on each timer tick, then sets the exact target
 * on the last one, so that rounding in the steps leaves no error.
 */
#include "tools/mapviewer/MapPan.h"

#include <utility>

namespace {

constexpr const char* kPanTimer = "TableMoveSheduler";

} // namespace

void MapPan::Start(float targetOffset, int ticks, engine::Callback<> arrived)
{
    const float distance = targetOffset - m_map.Offset();
    m_nTicksLeft = distance == 0 ? 1 : std::max(ticks, 1);
    m_fPanStep = distance / static_cast<float>(m_nTicksLeft);
    m_fPanEnd = targetOffset;
    m_arrived = std::move(arrived);
    m_layer.Every(1.0f / kTicksPerSecond, kPanTimer, [this] { TableMoveSheduler(); });
}

void MapPan::Stop()
{
    m_layer.StopTimer(kPanTimer);
}

void MapPan::TableMoveSheduler()
{
    if (--m_nTicksLeft > 0)
        return m_map.SetOffset(m_map.Offset() + m_fPanStep);
    m_map.SetOffset(m_fPanEnd);
    // The timer stops before the callback, which may start another pan under the same name.
    Stop();
    std::exchange(m_arrived, nullptr)();
}
