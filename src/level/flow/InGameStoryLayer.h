#pragma once

#include "data/records/Stories.h"
#include "engine/scene/Layer.h"

/// Plays one scripted story over the screen: dialogues that a tap ends, and animations that end by themselves.
class InGameStoryLayer : public engine::Layer {
public:
    bool init() override;
    /// In the end, which for an unknown or empty story is at once, it calls `onEnd` and removes itself.
    void ShowStory(int storyId, engine::Callback<> onEnd);
    /// Places the animations that lead up to a story around a point.
    void SetPreActionPos(int storyId, engine::Vec2 point);

private:
    void DialogDelayTimeSheduler();
    void ShowDialog(const StoryDes& step);
    void ShowAnimation(const StoryDes& step);
    void ShowChat(int dialogueId);
    void AddBars();
    void OverCurDialog(bool slow);
    void Finish();

    std::vector<StoryDes> m_vSteps;
    std::size_t m_nStep = 0;
    engine::Callback<> m_onEnd;
};
