/*
 * Draws the week's progress from the stored power. No copy of the power is kept, so callers change
 * the status first and then ask for a redraw. Two rings lie on each other: the base bar holds the
 * settled progress, while the gain bar above it runs to the new value after a spin, hands it to
 * the base bar and fades. A node's box and its check mark share one tag, so either can replace the
 * other.
 */
#include "events/turntable/TurntablePowerBar.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "engine/Engine.h"
#include "events/turntable/TurntableRules.h"
#include "ui/Guide.h"
#include "ui/Ui.h"

#include <fmt/core.h>

#include <array>

using namespace engine;

namespace {

constexpr int kNodes = TurntableState::kSpinNodes;
constexpr int kTagBackground = 1000113;
constexpr int kTagBaseBar = 1000114;
constexpr int kTagFirstBox = 1000116; ///< Or the check mark in its place.
constexpr int kTagMarker = 1000130;
constexpr int kTagFirstTip = 2017;
constexpr int kBoxZ = 11;
constexpr Vec2 kMarkerParked{-100, -100};
/// What the tips count down to, whatever thresholds are configured.
constexpr std::array<int, kNodes> kTipGoals{5, 11, 22, 35};

int Percent()
{
    return turntable::ProgressPercent(GameStatus().m_nSpPower, turntable::Thresholds());
}

/// The bar's 100 percent is a quarter of the ring, so that the fill reaches each box at its threshold.
float RingFill()
{
    return static_cast<float>(Percent()) / 4;
}

// The time grows with the percentage, so the fill has the same speed at any power when it starts
// from empty: 100 percent takes 3 seconds to a ring value of 25, and 40 percent takes 1.2 seconds
// to 10.
Action FillToPower()
{
    return ProgressTo(static_cast<float>(Percent()) * 3 / 100, RingFill());
}

Vec2 PlaceOf(int node)
{
    return ui::Origin() + turntable::NodePosition(node);
}

} // namespace

TurntablePowerBar::TurntablePowerBar(Node& screen, Callback<int> onBoxTapped)
    : m_screen(screen), m_onBoxTapped(std::move(onBoxTapped))
{
    Sprite& marker = ui::AddSprite(screen, "PinkAward/Turntable_Progress_Bar_Label.png", kMarkerParked, 10, kTagMarker)
                         .Anchored(anchors::kTop);
    m_pMarker = marker;
    // A child of the marker, so the number travels with it. It reads 0 until
    // UpdatePowerSwallowPos() first runs.
    m_pPowerLabel = ui::AddLabel(marker,
                                 {.font = "PinkAward/Turntable_Progress_Bar_LabeFont.fnt",
                                  .at = marker.Center() - Vec2{1, 1},
                                  .tag = ui::kTagCountLabel,
                                  .kerning = -1},
                                 0);
    ui::AddSprite(screen, "PinkAward/Turntable_Progress_Bar_Background.png", ui::Design(320, 800), 4, kTagBackground);
    m_pBaseBar = AddBar(5, kTagBaseBar);
    m_pGainBar = AddBar(6, kNoTag);
    RebuildBoxes();
}

ProgressBar& TurntablePowerBar::AddBar(int z, int tag)
{
    return m_screen.Add<ProgressBar>("PinkAward/Turntable_Progress_Bar_Energy_Circle.png", ProgressBar::Fill::Clockwise)
        .At(ui::Design(323, 395))
        .Rotated(-30)
        .Z(z)
        .Tagged(tag);
}

void TurntablePowerBar::Fill(Callback<> then)
{
    m_pBaseBar->Run(Sequence(FillToPower(), Call(std::move(then))));
}

void TurntablePowerBar::Drain(float seconds)
{
    m_pBaseBar->Run(ProgressTo(seconds, RingFill()));
}

void TurntablePowerBar::ShowGain()
{
    UpdatePowerSwallowPos(Marker::Moving);
    // The opacity is restored because the previous gain left this bar at 50. The target is
    // captured now, so the base bar later gets the value this animation ran to, even if the power
    // changes meanwhile.
    m_pGainBar->Faded(255).Run(
        Sequence(FillToPower(), Call([this, fill = RingFill()] { ProcessAddShowOverCallBack(fill); })));
}

void TurntablePowerBar::ProcessAddShowOverCallBack(float fill)
{
    // Faded first and emptied afterwards, so the ring is not seen running back; empty, it is ready
    // for the next gain.
    m_pGainBar->Run(Sequence(FadeTo(0.5f, 50), ProgressTo(0, 0)));
    // A fill or drain still running on the base bar would overwrite the value set next.
    m_pBaseBar->StopAllActions();
    m_pBaseBar->SetPercent(fill);
}

void TurntablePowerBar::UpdatePowerSwallowPos(Marker mode)
{
    const int power = GameStatus().m_nSpPower;
    const Vec2 at = ui::Origin() + turntable::MarkerPosition(power, turntable::Thresholds());
    switch (mode) {
    case Marker::Placed: m_pMarker->SetPosition(at); break;
    case Marker::Parked: m_pMarker->SetPosition(kMarkerParked); break;
    case Marker::Moving: m_pMarker->Run(MoveTo(0.2f, at)); break;
    }
    // Refreshed in every mode, so a parked marker also carries the current number.
    m_pPowerLabel->SetText(std::to_string(power));
}

void TurntablePowerBar::RebuildBoxes()
{
    for (int node = 0; node < kNodes; ++node) {
        if (GameStatus().GetSpinNodeAwardInfo(node) == 1) {
            CheckBox(node);
            continue;
        }
        // Removes an earlier box or check mark by the menu's tag, which makes the method
        // repeatable, as at the week's end. The button inside the menu has a tag of its own, node
        // + 1.
        m_screen.RemoveChildByTag(kTagFirstBox + node);
        ui::AddButton(m_screen,
                      {.pictures = fmt::format("PinkAward/Turntable_Progress_Bar_Box_{}.png", node + 1),
                       .at = PlaceOf(node),
                       .z = kBoxZ,
                       .tag = node + 1,
                       .menuTag = kTagFirstBox + node},
                      [this, node] { m_onBoxTapped(node); });
    }
}

void TurntablePowerBar::CheckBox(int node)
{
    // The picture is the login reward's, whose mark lies towards its upper right corner.
    constexpr Vec2 kMiddleOfMark{0.76f, 0.73f};
    m_screen.RemoveChildByTag(kTagFirstBox + node);
    ui::AddSprite(m_screen, "Daily/DailyRewards_gou.png", PlaceOf(node), kBoxZ, kTagFirstBox + node)
        .Anchored(kMiddleOfMark)
        .Scaled(2)
        .Run(ScaleTo(0.3f, 1));
}

void TurntablePowerBar::ToggleTip(int node)
{
    // Looked up before RemoveTips() clears them all. A tap on the same box thus closes its tip,
    // and a tap on another box moves the tip there.
    const bool wasShown = m_screen.ChildByTag(kTagFirstTip + node) != nullptr;
    RemoveTips();
    if (wasShown) {
        return;
    }
    Sprite& tip = ui::AddSprite(m_screen, fmt::format("PinkAward/Turntable_Progress_Bar_Box_Tips_{}.png", node + 1),
                                PlaceOf(node), 100, kTagFirstTip + node);
    // The number is what is still missing: at a power of 3 the second box shows 11 - 3 = 8. The
    // power is widened to 64 bits before its sign is turned, so even the lowest int can be
    // negated.
    ui::AddLabel(tip,
                 {.font = "PinkAward/Turntable_Progress_Bar_Box_Tips_Number.fnt",
                  .at = node == 0 ? Vec2{95, 85} : Vec2{93, 84},
                  .kerning = -2},
                 SaturatingAdd(kTipGoals.at(static_cast<std::size_t>(node)), -std::int64_t{GameStatus().m_nSpPower}));
}

void TurntablePowerBar::RemoveTips()
{
    for (int node = 0; node < kNodes; ++node) {
        m_screen.RemoveChildByTag(kTagFirstTip + node);
    }
}

// The order differs from the normal screen, where the marker at 10 lies above the rings: here it
// goes to the bottom and the boxes stay on top.
void TurntablePowerBar::Lift(ui::Guide& guide)
{
    guide.Lift(m_pMarker.Get(), ui::kGuideZ + 1);
    guide.Lift(m_screen.ChildByTag(kTagBackground), ui::kGuideZ + 2);
    guide.Lift(m_pBaseBar.Get(), ui::kGuideZ + 3);
    guide.Lift(m_pGainBar.Get(), ui::kGuideZ + 4);
    for (int node = 0; node < kNodes; ++node) {
        // The shared tag finds the box's menu or, for a gift already taken, the check mark.
        guide.Lift(m_screen.ChildByTag(kTagFirstBox + node), ui::kGuideZ + 5);
    }
}
