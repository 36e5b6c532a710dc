/*
 * Writes test read-outs over the turntable: the slot of a single draw, or a table of how often
 * each slot came in a series of draws. Both clear the labels of the other first, which works
 * because all of them use tags from one range.
 */
#include "events/turntable/TurntableMonitor.h"

#include "data/CConfigFileMgr.h"
#include "engine/Engine.h"
#include "events/turntable/PinkAwardLayer.h"
#include "events/turntable/TurntableRules.h"
#include "ui/Screen.h"

#include <fmt/core.h>

#include <map>

using namespace engine;

namespace {

// Counts take the tags from 1002, slot numbers those from 1011 and shares those from 1021. The
// ranges stay apart for up to nine slots, and RemoveLabels() sweeps them all.
constexpr int kTagHeading = 1001;
constexpr int kTagFirstCount = 1002;
constexpr int kTagFirstSlot = 1011;
constexpr int kTagFirstShare = 1021;
constexpr int kTagLast = 1030;
constexpr int kMostSamples = 100000;

void RemoveLabels(Node& screen)
{
    for (int tag = kTagHeading; tag <= kTagLast; ++tag) {
        screen.RemoveChildByTag(tag);
    }
}

TtfLabel& AddLabel(Node& screen, const std::string& text, float size, Vec2 offset, int tag)
{
    return screen.Add<TtfLabel>("fonts/504-CAI978.TTF", size, text)
        .At(ui::ScreenCenter(offset))
        .Tinted({0, 255, 0})
        .Z(1000)
        .Tagged(tag);
}

} // namespace

bool TurntableMonitor::IsOn()
{
    return CConfigFileMgr::instance()->Editor.SpTestStatus == 1;
}

void TurntableMonitor::ShowDrawnSlot(int slot)
{
    RemoveLabels(m_screen);
    AddLabel(m_screen, std::to_string(slot), 36, {}, kTagHeading);
}

void TurntableMonitor::MakeMonitor()
{
    RemoveLabels(m_screen);
    // The first run makes 10 draws, the next 100, and so on up to 100000; after that the count
    // returns to 1, so the following run makes 10 again.
    m_nMonitorSamples *= 10;
    std::map<int, int> counts;
    for (int i = 0; i < m_nMonitorSamples; ++i) {
        // This is the full rule of a spin, including the big-prize branch, so the stored spin
        // total can affect the table.
        ++counts[PinkAwardLayer::GetAwardIndex()];
    }

    AddLabel(m_screen, std::to_string(m_nMonitorSamples), 36, {0, 200}, kTagHeading).Tinted({255, 0, 0});
    for (int slot = 0; slot < turntable::kSlots; ++slot) {
        const int y = 150 - 50 * slot;
        // A slot that never came is added to the map here with a count of 0. The floating-point
        // 100.0 keeps the fraction: 25 of 1000 gives 2.500000%.
        const std::string share = fmt::format("{:f}%", 100.0 * counts[slot] / m_nMonitorSamples);
        AddLabel(m_screen, std::to_string(slot + 1), 32, {-100, y}, kTagFirstSlot + slot);
        AddLabel(m_screen, std::to_string(counts[slot]), 32, {0, y}, kTagFirstCount + slot);
        AddLabel(m_screen, share, 32, {100, y}, kTagFirstShare + slot).Anchored(anchors::kLeft);
    }
    if (m_nMonitorSamples >= kMostSamples) {
        m_nMonitorSamples = 1;
    }
}
