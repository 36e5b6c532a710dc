#pragma once

#include "engine/nodes/Button.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextField.h"
#include "tools/mapviewer/ReplaySequence.h"

/// The chapter-map viewer: shows the decorations of config/MapDes.xml and replays their unlock animations.
class GameSceneEditorLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init() override;

    const MapFragments& Map() const { return m_map; }

private:
    struct NumberInput;

    void AddButtons();
    void AddBigStageInput();
    void AddSmallStageInput();
    void AddFromStageInput();
    void AddToStageInput();
    engine::TextField& AddInput(const NumberInput& input);

    void menuLevelFrontCallback();
    void menuLevelNextCallback();
    void menuSceneFrontCallback();
    void menuSceneNextCallback();
    void menuCurrentSceneReviewCallback();
    void menuReviewCallback();
    void menuCloseCallback();
    void menuSaveAllCallback();
    void menuSynCallback();
    void menuUnSynCallback();
    void menuSaveAsCallback();

    void ShowLevel(int level);
    void ShowChapter(int chapter);
    void SynControlSheduler();
    void ReAddTableView();
    /// Its replay schedules a timer on the layer, so init() builds it; nothing else runs before it.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the checker cannot see that init() ran.
    ReplaySequence& Replay() { return *m_sequence; }

    MapFragments m_map{*this};
    std::optional<ReplaySequence> m_sequence;
    int m_nFromStage = 1;
    int m_nToStage = 1;
    engine::Handle<engine::TextField> m_pBigStageField;
    engine::Handle<engine::TextField> m_pSmallStageField;
    engine::Handle<engine::Button> m_pSynOnItem;
    engine::Handle<engine::Button> m_pSynOffItem;
};
