#pragma once

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tools/editor/EditorBoardView.h"
#include "tools/editor/EditorInputs.h"
#include "tools/editor/EditorPalettes.h"
#include "tools/editor/EditorPreview.h"
#include "tools/editor/EditorTargets.h"
#include "tools/editor/EntryRange.h"
#include "tools/editor/LuckyRow.h"

/// The level editor, on a screen of 1920 x 960. It edits the current level; another level, or a cleared one, gets a
/// new layer. The edits stay in the configuration's records until they are saved.
class GameEditorLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    /// The editor's positions are those of a 1600 x 800 layout, enlarged by this.
    static engine::Vec2 LargerPos(float x, float y) { return engine::Vec2{x, y} * 1.2f; }

    bool init() override;

private:
    void InitStageBaseData();
    void AddMainMenu();
    void AddLevelShow();
    void UpdateLevelShow();
    void AddModeSwitch();
    void LoadStageData();
    void PaintCell(int cell);

    void menuLevelFrontCallback();
    void menuLevelNextCallback();
    void menuStepModeCallback();
    void menuTimeModeCallback();
    void menuReviewCallback();
    void menuCloseCallback();
    void menuClearCallback();
    void ChangeShape(int blankType);
    void UpdateButtons();
    /// Keeps what is only in this layer and ends the preview, before the level or the board changes under it.
    void Leave();

    /// The lucky row fits the screen, so its paging buttons have nothing to do.
    void menuLuckFrontCallback() {}
    void menuLuckNextCallback() {}

    void ShowEnterWindow();
    /// What the count window may confirm for this tool.
    const editor::EntryRange& CountRange(int tool) const;
    void menuEnsureCallback(engine::TextField& field);
    void menuCancelCallback(engine::TextField& field);

    void menuSaveAllCallback();
    void menuSaveAsCallback();
    /// With false, an open window goes first.
    void ShowFileNameEnterWindow(bool show);
    void menuEnterFileNameCallback(engine::TextField& field);
    void menuCancelFileNameCallback(engine::TextField& field);
    void ShowSavedNotice();

    editor::EditorContext m_context{*this};
    editor::EditorBoardView m_board{m_context};
    editor::EditorPalettes m_palettes{m_context, [this] { ShowEnterWindow(); }};
    editor::LuckyRow m_luckyRow{m_context, [this] { ShowEnterWindow(); }};
    editor::EditorTargets m_targets{m_context, [this] { ShowEnterWindow(); }};
    editor::EditorPreview m_preview{m_context};
    editor::EditorInputs m_inputs{m_context, [this](int blankType) { ChangeShape(blankType); }};

    engine::Handle<engine::Label> m_pLevelLabel;
    engine::Handle<engine::Button> m_pReviewButton;
    engine::Handle<engine::Button> m_pCloseButton;
    engine::Handle<engine::Button> m_pStepButton;
    engine::Handle<engine::Button> m_pTimeButton;
    /// The field of the window opened last.
    engine::Handle<engine::TextField> m_pEnterTextField;

    // Each window begins with none, so that what was typed in one that was cancelled is not confirmed by the next.
    int m_nEnterValue = 0;
    std::string m_szSavePath; ///< Where save as writes, made from the name typed last.
};
