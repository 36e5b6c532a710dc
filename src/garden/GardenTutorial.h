#pragma once

#include "garden/BowlView.h"
#include "ui/Guide.h"

#include <functional>

namespace engine {
class Button;
}
namespace ui {
struct ButtonStyle;
}

namespace garden {

inline constexpr const char* kCoinPlantExport = "GreenHouse/actions/GreenHouseCoinPlant.ExportJson";

/// What is drawn standing in the copy of a bowl.
struct BowlContent {
    const char* exportPath = nullptr;
    int movement = 0;
    engine::Vec2 at{};
};

inline constexpr BowlContent kSeedling{kCoinPlantExport, 0, {60, 68}};
inline constexpr BowlContent kRipePlant{kCoinPlantExport, 6, {60, 68}};

/// A tutorial step that waits for a tap on a bowl.
struct BowlTarget {
    int step;
    int slot;
    float arrowLift = 0;
    BowlContent content{};
    const Bubble* bubble = nullptr;
};

/// Runs the tutorial of a first visit. A step dims the garden, and either waits for a tap anywhere or puts a copy of
/// one control above the dimming, which does what the control itself would.
class GardenTutorial {
public:
    static constexpr float kShortPause = 0.1f;

    /// `addTarget` is given a step's index and answers whether it has added a target for it.
    GardenTutorial(engine::Node& screen, std::function<bool(int)> addTarget);

    /// False when the configuration has no such guide.
    bool Start(int key);
    bool IsRunning() const { return m_guide.IsRunning(); }
    bool IsAtStep(int index) const { return m_guide.IsAtStep(index); }
    /// If `index` is the current step, ends it; the next one follows after the pause.
    void EndStep(int index, float pause = kShortPause);

    void PointAtBowl(const BowlView& bowl, const BowlTarget& target, const engine::Callback<>& onTap);
    /// Adds the copy of a button, placed in the window, under an arrow that clears an open bowl panel.
    engine::Button& PointAtButton(ui::ButtonStyle copy, engine::Vec2 arrowAt, const engine::Callback<>& onTap);

private:
    void GuideDelayTimeSheduler();
    void ShowGuide(StepInfo step);

    engine::Node& m_screen;
    std::function<bool(int)> m_addTarget;
    ui::Guide m_guide;
};

} // namespace garden
