/*
 * Builds the level editor's screen and answers its buttons. The board, palettes, inputs, targets,
 * lucky row and preview share one EditorContext, through which this code reaches the document and
 * the current tool. A tap on a cell goes through PaintCell to a BoardPainter; a count goes from
 * the entry window through menuEnsureCallback to the targets, the lucky row or the current tool.
 * Moving to another level or clearing this one calls Leave first, then changes the stage or the
 * document, and replaces the scene last, so that a new layer is built from the result.
 */
#include "tools/editor/GameEditorLayer.h"

#include "base/CGameRunningDataMgr.h"
#include "core/CGameStatusMgr.h"
#include "data/CActionMgr.h"
#include "data/xml/NumberText.h"
#include "engine/Engine.h"
#include "tools/editor/BoardPainter.h"
#include "tools/editor/EditorWidgets.h"
#include "ui/Buttons.h"
#include "ui/Sprites.h"

using namespace engine;
using namespace editor;

namespace {

constexpr int kTagCountWindow = 1111111;
// ShowFileNameEnterWindow removes an open window by this tag, so no other child of the layer may
// carry it.
constexpr int kTagNameWindow = 1111112;
constexpr int kTagCountField = 202;
constexpr int kTagNameField = 210;

// Loaded by init before the first widget is added, so that the frames are there when sprites ask
// for them by name.
constexpr std::array kAtlases{"Debris_Fog.plist",    "New_GameElement.plist", "IceEffect.plist",
                              "GenerateItems.plist", "SpecialEffect_1.plist", "SpecialEffect_2.plist"};

struct ButtonPictures {
    const char* normal;
    const char* pressed;
};

constexpr ButtonPictures kPageBack{"GameEditor/ui_Editor_Btn_1.png", "GameEditor/ui_Editor_Btn_2.png"};
constexpr ButtonPictures kPageOn{"GameEditor/ui_Editor_Btn_3.png", "GameEditor/ui_Editor_Btn_4.png"};
constexpr ButtonPictures kPreviousLevel{"GameEditor/ui_Editor_Btn_5.png", "GameEditor/ui_Editor_Btn_6.png"};
constexpr ButtonPictures kNextLevel{"GameEditor/ui_Editor_Btn_7.png", "GameEditor/ui_Editor_Btn_8.png"};
constexpr ButtonPictures kPreview{"GameEditor/ui_Editor_PreView_1.png", "GameEditor/ui_Editor_PreView_2.png"};
constexpr ButtonPictures kClose{"GameEditor/ui_Editor_Close_1.png", "GameEditor/ui_Editor_Close_2.png"};
constexpr ButtonPictures kClear{"GameEditor/ui_Editor_clear_1.png", "GameEditor/ui_Editor_clear_2.png"};
constexpr ButtonPictures kSaveAll{"GameEditor/ui_Editor_Save_1.png", "GameEditor/ui_Editor_Save_2.png"};
constexpr ButtonPictures kSaveAs{"GameEditor/ui_Editor_Save_as_1.png", "GameEditor/ui_Editor_Save_as_2.png"};
// The mode buttons look the same pressed or not; what shows a change is which of the two is
// visible.
constexpr ButtonPictures kMoves{"GameEditor/ui_Step.png", "GameEditor/ui_Step.png"};
constexpr ButtonPictures kSeconds{"GameEditor/ui_Time.png", "GameEditor/ui_Time.png"};

Button& AddButton(Menu& menu, ButtonPictures pictures, Vec2 at, Callback<Button&> onTap = {})
{
    return menu.Add<Button>(pictures.normal, pictures.pressed, std::move(onTap)).At(at);
}

} // namespace

Ref<Scene> GameEditorLayer::createScene()
{
    return MakeScene<GameEditorLayer>();
}

bool GameEditorLayer::init()
{
    for (const char* atlas : kAtlases)
        GameStatus().LoadSpriteFrameFromFile(atlas);
    InitStageBaseData();
    ui::AddSprite(*this, "GameEditor/ui_Editor_Bg.jpg", kScreenCenter);
    AddMainMenu();

    m_board.AddBlankDes([this](int cell) { PaintCell(cell); });
    m_palettes.AddChoosedBlank();
    AddLevelShow();
    m_inputs.AddStepInput();
    m_palettes.AddElementShow();
    m_palettes.AddBombShow();
    m_palettes.AddLuckShow();
    m_palettes.AddSpecialPlayShow();
    m_palettes.AddDropPoints();
    m_luckyRow.AddLuckSquareGen();
    m_targets.AddTargetChoosedShow();
    m_inputs.AddBombStepInput();
    m_inputs.AddDropMethodInput();
    m_inputs.AddKeyOutMethod();
    m_inputs.AddInitMethodInput();
    m_inputs.AddBlankTypeInput();
    m_inputs.AddOneStarInput();
    m_inputs.AddTwoStarInput();
    m_inputs.AddThreeStarInput();
    m_inputs.AddPowerInput();
    m_inputs.AddPowerAwardInput();
    m_preview.ShowItemChoose();
    // Must follow the calls that add the board, the target row and the lucky row, since it fills
    // all three.
    LoadStageData();
    CActionMgr::instance()->LoadDebriActionData();
    AddModeSwitch();
    // Sets the visibility of buttons from both AddMainMenu and AddModeSwitch, so it can run only
    // when both have filled their handles.
    UpdateButtons();
    return true;
}

// Hands the level's shape and the window's width to the shared running data before init adds the
// board. A changed BlankType gets here through the new layer that ChangeShape leads to.
void GameEditorLayer::InitStageBaseData()
{
    CGameRunningDataMgr::instance()->InitStageBaseData(m_context.Level().BlankType, WindowSize().width);
}

void GameEditorLayer::AddMainMenu()
{
    // The positions are already enlarged by 1.2 from the 1600 x 800 layout: {729.6, 906} is {608,
    // 755} there.
    Menu& menu = ui::AddMenu(*this, kMenuZ);
    AddButton(menu, kPreviousLevel, {729.6f, 906}, [this] { menuLevelFrontCallback(); });
    AddButton(menu, kNextLevel, {835.2f, 906}, [this] { menuLevelNextCallback(); });
    AddButton(menu, kPageBack, {668.4f, 765.6f}, [this] { m_targets.menuTargetFrontCallback(); });
    AddButton(menu, kPageOn, {1243.2f, 765.6f}, [this] { m_targets.menuTargetNextCallback(); });
    AddButton(menu, kPageBack, {1309.2f, 163.2f}, [this] { menuLuckFrontCallback(); });
    AddButton(menu, kPageOn, {1891.2f, 163.2f}, [this] { menuLuckNextCallback(); });
    m_pReviewButton = AddButton(menu, kPreview, {1356, 52.8f}, [this] { menuReviewCallback(); });
    AddButton(menu, kSaveAll, {1668, 52.8f}, [this] { menuSaveAllCallback(); });
    AddButton(menu, kSaveAs, {1824, 52.8f}, [this] { menuSaveAsCallback(); });
    AddButton(menu, kClear, {1512, 52.8f}, [this] { menuClearCallback(); });
    // Shares its place with the preview button; UpdateButtons shows one of them at a time.
    m_pCloseButton = AddButton(menu, kClose, {1356, 52.8f}, [this] { menuCloseCallback(); });
    AddButton(menu, kPageBack, {921.6f, 525.6f}, [this] { m_palettes.menuElementsFrontCallback(); }).Rotated(90);
    AddButton(menu, kPageOn, {1070.4f, 525.6f}, [this] { m_palettes.menuElementsNextCallback(); }).Rotated(90);
}

void GameEditorLayer::AddLevelShow()
{
    m_pLevelLabel = AddDigits(*this, m_context.document.StageId()).Anchored(anchors::kBottomLeft).At(757.2f, 891.6f);
    m_pLevelLabel->SetKerning(-4);
}

// Called once the game status has moved to another stage, so that the number is right until the
// new layer brings its own label.
void GameEditorLayer::UpdateLevelShow()
{
    m_pLevelLabel->SetText(std::to_string(GameStatus().GetCurrentStage()));
}

// Both buttons stand in one place, and UpdateButtons shows the one that fits the level. The moves
// button sets TimeMode to 1, the seconds button sets it to 0.
void GameEditorLayer::AddModeSwitch()
{
    constexpr Vec2 kPlace{891.6f, 927.6f};
    Menu& menu = ui::AddMenu(*this, kMenuZ);
    m_pStepButton = AddButton(menu, kMoves, kPlace, [this] { menuStepModeCallback(); });
    m_pTimeButton = AddButton(menu, kSeconds, kPlace, [this] { menuTimeModeCallback(); });
}

void GameEditorLayer::LoadStageData()
{
    if (m_context.document.IsNew())
        return;
    m_board.ShowLevel();
    m_targets.ShowLevel();
    m_luckyRow.ShowLevel();
}

// Does nothing when the current tool has no entry or while the preview is open, so that a tap then
// cannot edit the level. The painter is made for one tap and holds nothing for the next.
void GameEditorLayer::PaintCell(int cell)
{
    const Tool* tool = FindTool(m_context.m_nCurrentTool);
    if (tool && !m_preview.IsShowing())
        BoardPainter(m_context, m_board, *tool, cell).Paint();
}

void GameEditorLayer::menuLevelFrontCallback()
{
    if (GameStatus().GetCurrentStage() < 1)
        return;
    Leave();
    GameStatus().DeduceStage();
    UpdateLevelShow();
    // The new layer reads the stage set above, so this comes last.
    ReplaceScene(createScene());
}

void GameEditorLayer::menuLevelNextCallback()
{
    if (m_context.document.StageId() >= kMaxStage)
        return;
    Leave();
    GameStatus().GotoStage(GameStatus().GetCurrentStage() + 1);
    UpdateLevelShow();
    ReplaceScene(createScene());
}

void GameEditorLayer::menuStepModeCallback()
{
    m_context.Level().TimeMode = 1;
    UpdateButtons();
}

void GameEditorLayer::menuTimeModeCallback()
{
    m_context.Level().TimeMode = 0;
    UpdateButtons();
}

void GameEditorLayer::menuReviewCallback()
{
    m_preview.Open();
    // Asks the preview whether it is showing, so it has to run after Open.
    UpdateButtons();
}

void GameEditorLayer::menuCloseCallback()
{
    m_preview.Close();
    UpdateButtons();
}

void GameEditorLayer::menuClearCallback()
{
    Leave();
    m_context.document.Clear();
    ReplaceScene(createScene());
}

// The order counts: the file is saved while the level still has its old shape, then the new
// BlankType is set, and only then is the level cleared and a new layer made.
void GameEditorLayer::ChangeShape(int blankType)
{
    m_context.document.SaveToFile();
    m_context.Level().BlankType = blankType;
    menuClearCallback();
}

// Each pair of buttons is set from one condition and its opposite, so exactly one of each pair is
// visible. Call this after anything that changes the time mode or the preview.
void GameEditorLayer::UpdateButtons()
{
    const bool timed = m_context.Level().IsTimed();
    m_pTimeButton->SetVisible(timed);
    m_pStepButton->SetVisible(!timed);
    m_pCloseButton->SetVisible(m_preview.IsShowing());
    m_pReviewButton->SetVisible(!m_preview.IsShowing());
}

void GameEditorLayer::Leave()
{
    m_context.document.WriteFlysBack();
    if (m_preview.IsShowing())
        m_preview.Close();
}

// Opened by the palettes, the lucky row and the targets alike. The window does not remember who
// asked: Ensure looks at the tool that is current at that moment.
void GameEditorLayer::ShowEnterWindow()
{
    m_nEnterValue = 0;
    const auto edited = [this](const std::string& text, tools::Edit) {
        // Returns true whatever was typed. The range is checked on Ensure, which reads the field
        // anew and overwrites this value.
        m_nEnterValue = ToInt(text.c_str());
        return true;
    };
    m_pEnterTextField = OpenEntryWindow(
        *this, kTagCountWindow, kTagCountField, edited, [this](TextField& field) { menuEnsureCallback(field); },
        [this](TextField& field) { menuCancelCallback(field); });
}

// Asks in the order in which menuEnsureCallback hands the count out: targets, lucky row, then bean
// or birdhouse. A new kind of count needs its place in both. A tool without an entry gets the
// birdhouse's range.
const EntryRange& GameEditorLayer::CountRange(int tool) const
{
    if (const EntryRange* target = m_targets.CountRange(tool))
        return *target;
    if (LuckyRow::Holds(tool))
        return kWeightRange;
    const Tool* painted = FindTool(tool);
    return painted && painted->IsBean() ? kBeanCountRange : kBirdhouseRange;
}

// With a bean as the tool, 120 lies above 99, so the reason is shown and the window stays open. 12
// is accepted and closes the window; unless a target or the lucky row takes it, it becomes
// m_nSpecialCount and the bean stays the current tool.
void GameEditorLayer::menuEnsureCallback(TextField& field)
{
    const int chosen = m_context.m_nCurrentTool;
    const EntryRange& range = CountRange(chosen);
    const std::optional<int> count = range.Read(field.Text());
    if (!count) {
        RefuseEntry(field, range.Refusal());
        return;
    }
    m_nEnterValue = *count;
    // The field belongs to the window, so its text is read before this and the field is not used
    // after it.
    field.Parent()->RemoveFromParent();
    // Stops at the first taker, so that a count never lands in both the targets and the lucky row.
    if (m_targets.AddTarget(chosen, m_nEnterValue) || m_luckyRow.AddEntry(chosen, m_nEnterValue))
        return;
    m_context.m_nSpecialCount = m_nEnterValue;
    // Anything but a bean, even a tool without an entry, turns into the birdhouse here, and
    // PaintCell works with that from then on.
    if (const Tool* tool = FindTool(chosen); !tool || !tool->IsBean())
        m_context.m_nCurrentTool = ToolOfBlock(BlockType::Birdhouse);
}

void GameEditorLayer::menuCancelCallback(TextField& field)
{
    field.Parent()->RemoveFromParent();
}

void GameEditorLayer::menuSaveAllCallback()
{
    if (m_context.document.SaveToFile())
        ShowSavedNotice();
}

void GameEditorLayer::menuSaveAsCallback()
{
    ShowFileNameEnterWindow(true);
}

void GameEditorLayer::ShowFileNameEnterWindow(bool show)
{
    if (!show)
        RemoveChildByTag(kTagNameWindow);
    m_szSavePath.clear();
    const auto edited = [this](const std::string& text, tools::Edit) {
        m_szSavePath = SaveAsPath(text);
        return true;
    };
    m_pEnterTextField = OpenEntryWindow(
        *this, kTagNameWindow, kTagNameField, edited, [this](TextField& field) { menuEnterFileNameCallback(field); },
        [this](TextField& field) { menuCancelFileNameCallback(field); });
}

// A reason from WhyNotAName keeps the window open and nothing is written. Otherwise the path is
// made while the field still stands in its window, and the notice appears only if the save
// succeeds.
void GameEditorLayer::menuEnterFileNameCallback(TextField& field)
{
    // The window's own name, whichever window was typed in last.
    if (const std::optional<std::string> why = WhyNotAName(field.Text())) {
        RefuseEntry(field, *why);
        return;
    }
    m_szSavePath = SaveAsPath(field.Text());
    field.Parent()->RemoveFromParent();
    if (m_context.document.SaveToFile(m_szSavePath))
        ShowSavedNotice();
}

void GameEditorLayer::menuCancelFileNameCallback(TextField& field)
{
    field.Parent()->RemoveFromParent();
}

void GameEditorLayer::ShowSavedNotice()
{
    Sprite& notice = ui::AddSprite(*this, "game_words_zidi.png", kScreenCenter, kMenuZ);
    ui::AddSprite(notice, "GameEditor/game_words_save_all.png", notice.Center(), 1);
    // Grows in 0.2 seconds, stays for 0.4 and shrinks in 0.2, so the notice is gone after 0.8. The
    // words are its child and scale and leave with it. RemoveSelf has to be the last step, or the
    // rest would not be seen.
    notice.Scaled(0.1f).Run(Sequence(ScaleTo(0.2f, 1.0f), Delay(0.4f), ScaleTo(0.2f, 0.1f), RemoveSelf()));
}
