/*
 * Joins a map preview with number fields and buttons, which act on `m_map` and on the replay. The
 * current chapter and level live in `m_map`: the fields write them through pointers, while the
 * arrow buttons set them and then refresh the field's text. `init` computes the chapter borders
 * before it adds the table, because the fragments are placed by them. A one-second timer, once
 * switched on, reloads the configuration and rebuilds the table.
 */
#include "tools/mapviewer/GameSceneEditorLayer.h"

#include "base/CGameRunningDataMgr.h"
#include "base/Random.h"
#include "core/GameTime.h"
#include "data/CActionMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/xml/NumberText.h"
#include "tools/TextEntry.h"
#include "ui/Ui.h"

using namespace engine;
using tools::Edit;

namespace {

constexpr int kMenuZ = 100;
/// Narrower than the level editor's, to fit between two arrows.
constexpr float kInputWidth = 46;
constexpr const char* kSyncTimer = "SynControlSheduler";

enum InputTag : int { kTagChapter = 198, kTagLevel = 199, kTagFrom = 200, kTagTo = 203 };

bool IsBetween(int value, int least, int most)
{
    return value >= least && value <= most;
}

} // namespace

// What `AddInput` needs for one field. `accepts` judges the number before it is stored in
// `*value`, and `changed` runs after that. `value` points into the layer, which has to outlive the
// field's handler.
struct GameSceneEditorLayer::NumberInput {
    InputTag tag;
    Vec2 at;
    int* value;
    std::function<bool(int, Edit)> accepts;
    Callback<int> changed{};
    bool brightensAgain = false;
};

Ref<Scene> GameSceneEditorLayer::createScene()
{
    return MakeScene<GameSceneEditorLayer>();
}

bool GameSceneEditorLayer::init()
{
    Random().Reseed(GameTime());
    CGameRunningDataMgr::instance()->InitStageBaseData(kDefaultBlankType, WindowSize().width);
    m_map.CaculateBigstageBorder();

    ui::AddSprite(*this, "GameSceneEditor/ScenePreview_Bg.png", {420, 480});
    AddButtons();
    m_map.AddTableView();
    AddBigStageInput();
    AddSmallStageInput();
    AddFromStageInput();
    AddToStageInput();
    m_sequence.emplace(*this, m_map);
    CActionMgr::instance()->LoadDebriActionData();
    return true;
}

// The handler names do not tell what the buttons do: `menuReviewCallback` and `menuCloseCallback`
// both start a replay of the chosen range, `menuSaveAllCallback` steps it, and
// `menuSaveAsCallback` stops it and rebuilds the table.
void GameSceneEditorLayer::AddButtons()
{
    using Self = GameSceneEditorLayer;
    Menu& menu = ui::AddMenu(*this, kMenuZ);
    const auto add = [&](const char* picture, Vec2 at, void (Self::*handler)()) -> Button& {
        return ui::AddButton(menu, {.pictures = picture, .at = at}, [this, handler] { (this->*handler)(); });
    };
    add("GameSceneEditor/ScenePreview_Direction_Left.png", {741, 915}, &Self::menuSceneFrontCallback);
    add("GameSceneEditor/ScenePreview_Direction_Right.png", {815, 915}, &Self::menuSceneNextCallback);
    add("GameSceneEditor/ScenePreview_Direction_Left.png", {741, 850}, &Self::menuLevelFrontCallback);
    add("GameSceneEditor/ScenePreview_Direction_Right.png", {815, 850}, &Self::menuLevelNextCallback);
    // The two sync buttons share one place, and only one is visible at a time. The timer is off at
    // first, so the one that starts it is shown.
    m_pSynOnItem = add("GameSceneEditor/ScenePreview_Syn_1.png", {743, 759}, &Self::menuUnSynCallback).Hidden();
    m_pSynOffItem = add("GameSceneEditor/ScenePreview_Syn_0.png", {743, 759}, &Self::menuSynCallback);
    add("GameSceneEditor/ScenePreview_CurrentScene_0.png", {743, 677}, &Self::menuCurrentSceneReviewCallback);
    add("GameSceneEditor/ScenePreview_AutoPlay_0.png", {743, 473}, &Self::menuReviewCallback);
    add("GameSceneEditor/ScenePreview_ControlPlay_0.png", {743, 422}, &Self::menuCloseCallback);
    add("GameSceneEditor/ScenePreview_Play.png", {743, 281}, &Self::menuSaveAllCallback);
    add("GameSceneEditor/ScenePreview_Close.png", {743, 45}, &Self::menuSaveAsCallback);
}

void GameSceneEditorLayer::AddBigStageInput()
{
    // Chapter 0 may be typed and shows the start of the map, though the arrows stop at 1.
    const auto accepts = [this](int chapter, Edit) { return IsBetween(chapter, 0, m_map.ChapterCount()); };
    const auto changed = [this](int chapter) { m_map.GotoBigStage(chapter); };
    m_pBigStageField = AddInput({kTagChapter, {778, 915}, &m_map.m_nBigStage, accepts, changed});
}

void GameSceneEditorLayer::AddSmallStageInput()
{
    // The upper limit is that of the current chapter, since `LevelCount` looks it up by
    // `m_nBigStage`.
    const auto accepts = [this](int level, Edit) { return IsBetween(level, 0, m_map.LevelCount()); };
    const auto changed = [this](int level) { m_map.GotoSmallStage(level); };
    m_pSmallStageField = AddInput({kTagLevel, {778, 850}, &m_map.m_nSmallStage, accepts, changed});
}

void GameSceneEditorLayer::AddFromStageInput()
{
    // A 0 passes while the user is typing but not on another kind of edit. The start may not lie
    // past the end: with `m_nToStage` at 5 in a chapter of 12 levels, 6 is refused.
    const auto accepts = [this](int level, Edit edit) {
        return IsBetween(level, edit == Edit::Typed ? 0 : 1, std::min(m_map.LevelCount(), m_nToStage));
    };
    AddInput({.tag = kTagFrom, .at = {700, 528}, .value = &m_nFromStage, .accepts = accepts, .brightensAgain = true});
}

void GameSceneEditorLayer::AddToStageInput()
{
    // `m_nFromStage` can be 0 in the middle of typing, so the lower limit is held at 1 here.
    const auto accepts = [this](int level, Edit) {
        return IsBetween(level, std::max(1, m_nFromStage), m_map.LevelCount());
    };
    AddInput({kTagTo, {780, 528}, &m_nToStage, accepts});
}

TextField& GameSceneEditorLayer::AddInput(const NumberInput& input)
{
    // The keystroke itself always goes through; a number that is refused only puts the old text back first.
    const auto propose = [this, input](const std::string& text, Edit edit) {
        // The number is stored before `changed` runs, because the map draws from the stored value.
        // The field is looked up by its tag, as it does not exist yet when this handler is made.
        if (const int number = ToInt(text.c_str()); input.accepts(number, edit))
            input.changed(*input.value = number);
        else
            ChildByTag<TextField>(input.tag)->SetText(std::to_string(*input.value));
        return true;
    };
    TextField& field = tools::AddTextField(*this, {"...", input.at, input.tag}, propose);
    field.SetText(std::to_string(*input.value));
    Sprite& box = tools::AddInputBox(field, input.brightensAgain);
    // Scales the box to a width of 46, whatever its picture measures; the lower limit of 1 keeps a
    // picture without width from dividing by zero.
    box.SetScaleX(kInputWidth / std::max(box.Width(), 1.0f));
    return field;
}

void GameSceneEditorLayer::menuLevelFrontCallback()
{
    // Level 0 can be reached on purpose: the map then leaves out the current chapter's pieces and
    // scrolls to level 1.
    if (m_map.m_nSmallStage >= 1)
        ShowLevel(m_map.m_nSmallStage - 1);
}

void GameSceneEditorLayer::menuLevelNextCallback()
{
    if (m_map.m_nSmallStage < m_map.LevelCount())
        ShowLevel(m_map.m_nSmallStage + 1);
}

void GameSceneEditorLayer::menuSceneFrontCallback()
{
    if (m_map.m_nBigStage >= 2)
        ShowChapter(m_map.m_nBigStage - 1);
}

void GameSceneEditorLayer::menuSceneNextCallback()
{
    if (m_map.m_nBigStage < m_map.ChapterCount())
        ShowChapter(m_map.m_nBigStage + 1);
}

void GameSceneEditorLayer::menuCurrentSceneReviewCallback()
{
    Replay().ReplayCurrentLevel();
}

void GameSceneEditorLayer::menuReviewCallback()
{
    Replay().SetAutoPlay(true);
    Replay().DoShowFromTo(m_nFromStage, m_nToStage);
}

void GameSceneEditorLayer::menuCloseCallback()
{
    // Takes the same range as `menuReviewCallback`, but with auto-play switched off before the
    // replay starts.
    Replay().SetAutoPlay(false);
    Replay().DoShowFromTo(m_nFromStage, m_nToStage);
}

void GameSceneEditorLayer::menuSaveAllCallback()
{
    Replay().Step();
}

void GameSceneEditorLayer::menuSynCallback()
{
    Every(1.0f, kSyncTimer, [this] { SynControlSheduler(); });
    m_pSynOnItem->SetVisible(true);
    m_pSynOffItem->SetVisible(false);
}

void GameSceneEditorLayer::menuUnSynCallback()
{
    StopTimer(kSyncTimer);
    m_pSynOnItem->SetVisible(false);
    m_pSynOffItem->SetVisible(true);
}

void GameSceneEditorLayer::menuSaveAsCallback()
{
    m_pSmallStageField->SetText(std::to_string(m_map.m_nSmallStage));
    ReAddTableView();
}

void GameSceneEditorLayer::ShowLevel(int level)
{
    // Set before the map is told to go there, because that call redraws the fragments and takes
    // the levels below `m_nSmallStage` as unlocked.
    m_map.m_nSmallStage = level;
    m_map.GotoSmallStage(level);
    m_pSmallStageField->SetText(std::to_string(level));
}

void GameSceneEditorLayer::ShowChapter(int chapter)
{
    m_map.m_nBigStage = chapter;
    m_map.GotoBigStage(chapter);
    m_pBigStageField->SetText(std::to_string(chapter));
}

void GameSceneEditorLayer::SynControlSheduler()
{
    CConfigFileMgr& config = *CConfigFileMgr::instance();
    // Both tables are emptied before loading, so that records no longer in the configuration do
    // not linger. The borders follow from the new heights and have to be ready before the table is
    // rebuilt.
    config.getSelectStageActionInfo().clear();
    config.getSelectStageShowInfo().clear();
    config.LoadSelectStageShowConfig();
    config.LoadSelectStageActionInfo();
    m_map.CaculateBigstageBorder();
    ReAddTableView();
}

void GameSceneEditorLayer::ReAddTableView()
{
    // The replay stops first, since the next call removes the old table with its cells. The new
    // table is then scrolled back to the current level.
    Replay().Stop();
    m_map.AddTableView();
    m_map.GotoSmallStage(m_map.m_nSmallStage);
}
