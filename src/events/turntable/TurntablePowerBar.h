#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
class ProgressBar;
} // namespace engine

namespace ui {
class Guide;
}

/// The curved bar of the week's spins: its marker, its four gift boxes and their tips.
class TurntablePowerBar {
public:
    enum class Marker { Placed, Parked, Moving };

    /// `onBoxTapped` is given the node, 0 to 3.
    TurntablePowerBar(engine::Node& screen, engine::Callback<int> onBoxTapped);

    /// Fills the bar from empty to the stored power.
    void Fill(engine::Callback<> then);
    /// Takes the bar to the stored power after a reset.
    void Drain(float seconds);
    /// Shows a spin that has just been counted.
    void ShowGain();
    void UpdatePowerSwallowPos(Marker mode);

    /// A box for each gift still to be won and a check mark for each one taken.
    void RebuildBoxes();
    void CheckBox(int node);
    void ToggleTip(int node);
    void RemoveTips();

    void Lift(ui::Guide& guide);

private:
    engine::ProgressBar& AddBar(int z, int tag);
    void ProcessAddShowOverCallBack(float fill);

    engine::Node& m_screen;
    engine::Callback<int> m_onBoxTapped;
    engine::Handle<engine::Node> m_pMarker;
    engine::Handle<engine::Label> m_pPowerLabel;
    engine::Handle<engine::ProgressBar> m_pBaseBar;
    engine::Handle<engine::ProgressBar> m_pGainBar;
};
