#pragma once

#include <map>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

struct StoryFrameInfo {
    std::string image;
    float seconds; ///< Until the next frame follows by itself.
    engine::Vec2 position;
    std::string sound;
};

/// The opening story in two pages of pictures, which leads to the map. Nothing in the game opens it.
class StoryLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init() override;

private:
    void InitActionData();
    void DelayLoadSheduler();
    void ProcessTimeSheduler();
    void ShowStoryStep(int page, int frame);
    void TurnPage();
    void OfferStart();
    void GoChallengeCallback();

    engine::Handle<engine::Node> m_pPageLayer;
    engine::Handle<engine::Node> m_pTapHint;
    std::map<int, std::vector<StoryFrameInfo>> m_mapPages;
    int m_nPage = 1;
    int m_nFrame = 0;
    bool m_bTapEnabled = false;
};
