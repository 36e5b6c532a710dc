#pragma once

#include "engine/scene/Node.h"

#include <vector>

struct HardLevel;

namespace panels {

class LevelBoardPanel;

/// The two lines with which the failure panel makes a present of a booster, after the first failure of the level that
/// introduces it. The second ends only with a tap on that booster.
class FailureStory {
public:
    FailureStory(LevelBoardPanel& panel, engine::Callback<> onOver) : m_panel(panel), m_onOver(std::move(onOver)) {}

    /// The hard level whose story is due; null when none is.
    static const HardLevel* CheckGuide();

    /// If a story is due, keeps all touches from the panel until it begins.
    void StartIfDue();
    bool IsShowing() const { return m_bStoryShowing; }
    /// A tap on any slot closes the line on the screen.
    void OnSlotTapped(int boosterId);

private:
    void CheckAndHandleGuide();
    void ShowStory();
    void AddSpeech() const;
    void RevealFreeBooster();
    void BigInifiteScaleCallBack(engine::Node& mark) const;
    void OverStory();

    LevelBoardPanel& m_panel;
    engine::Callback<> m_onOver;
    const HardLevel* m_pLevel = nullptr;
    bool m_bStoryShowing = false;
    int m_nStoryType = 0;           ///< The running story's number, 1 to 3.
    std::vector<int> m_vStoryWords; ///< Its dialogues, in order.
    int m_nStoryStep = 0;           ///< Lines shown so far.
};

} // namespace panels
