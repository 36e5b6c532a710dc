#pragma once

#include "ui/Guide.h"

namespace panels {

class LevelBoardPanel;

/// The tutorials of the level-start panel: two that every player sees once, and a level's own.
class PanelGuide {
public:
    /// On the copy of Play that the last step of a fixed guide shows.
    static constexpr int kTagArrow = 102;

    /// `onPlay` is what that copy does.
    PanelGuide(LevelBoardPanel& panel, engine::Callback<engine::Node&> onPlay);

    bool IsShowing() const { return m_curGuide.IsRunning(); }
    /// Starts the guide that is due, if any, unless one is running.
    void CheckAndDoGuide();
    void OverGuideStep(bool longDelay);

private:
    enum class Kind { None, FirstLevels, FirstPortal, Level };

    void Start(Kind kind, const GuideInfo& guide);
    void ShowGuide();
    bool EndsOnTap() const;
    engine::Node& Host() const;
    void AddDim(engine::Node& backdrop) const;
    void AddPlayCopy();
    void RaiseBoosterSlot();

    LevelBoardPanel& m_panel;
    engine::Callback<engine::Node&> m_onPlay;
    ui::Guide m_curGuide;
    Kind m_nGuideKind = Kind::None;
};

} // namespace panels
