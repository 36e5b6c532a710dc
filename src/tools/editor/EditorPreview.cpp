#include "tools/editor/EditorPreview.h"

#include "base/CGameRunningDataMgr.h"
#include "core/CGameStatusMgr.h"
#include "level/GameLayer.h"
#include "tools/editor/EditorWidgets.h"
#include "tools/editor/LevelFileWriter.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Sprites.h"

using namespace engine;

namespace editor {
namespace {

constexpr int kPreviewZ = 300;
constexpr int kStageTypes = 3;
/// A toggle's tag is this plus its booster's id.
constexpr int kTagBoosterBase = 13572460;
constexpr float kToggleScale = 0.7f;

struct BoosterToggle {
    int id;
    const char* picture;
    float x;
};

constexpr BoosterToggle kToggles[] = {
    {1, "ChooseItemLayer/Game_Open_OpenBooster1.png", 180},
    {3, "ChooseItemLayer/Game_Open_OpenBooster2.png", 312},
    {2, "ChooseItemLayer/Game_Open_OpenBooster3.png", 444},
};

} // namespace

void EditorPreview::ShowItemChoose()
{
    for (const BoosterToggle& booster : kToggles) {
        Sprite& toggle =
            ui::AddSprite(m_context.layer, booster.picture, {booster.x, 52.8f}, 0, kTagBoosterBase + booster.id);
        // The booster slots' pictures, whose 118 points the failure panel's marks are placed by. At full size they
        // would reach 10 points into the board panel's frame and 6 below the window. The touch area is in the
        // picture's own units, so it keeps its share of the picture.
        toggle.SetScale(kToggleScale);
        OnTap(toggle, {}, [this, &toggle, id = booster.id] { SwitchBooster(id, !toggle.ChildByTag(kTagMark)); });
    }

    Button& button = ui::AddButton(
        m_context.layer, {.pictures = "GameEditor/ui_Editor_LevelTypeButton", .at = {590.4f, 40.8f}, .z = kMenuZ},
        [this](Button& pressed) { menuChangeStageTypeCallback(pressed); });
    ui::AddLabel(button,
                 {.font = "GameEditor/ui_Editor_LevelTypeButtonFont.fnt", .at = button.Center(), .tag = kTagMark},
                 m_nStageType);
}

void EditorPreview::Open()
{
    if (m_nStageType != GameTypeMain)
        return;
    GameStatus().SetGameType(m_nStageType);
    m_bInReview = true;
    m_context.document.WriteFlysBack();

    // The level copies the record as it starts. It gets no unfinished conveyors, which the designer keeps.
    std::vector<RiverData>& conveyors = m_context.Level().MoveStep;
    const std::vector<RiverData> beingEdited = conveyors;
    std::erase_if(conveyors, IsUnfinished);
    m_context.layer.Parent()->Add<GameLayer>().Z(kPreviewZ).Tagged(GameLayer::kTagEditorPreview);
    conveyors = beingEdited;
}

void EditorPreview::Close()
{
    m_context.document.WriteFlysBack();
    m_context.layer.Parent()->RemoveChildByTag(GameLayer::kTagEditorPreview);
    GameLayer::p_sGameLayer = nullptr;
    GameLayer::m_pRuleController = nullptr;
    for (const BoosterToggle& booster : kToggles)
        SwitchBooster(booster.id, false);
    m_bInReview = false;
}

void EditorPreview::menuChangeStageTypeCallback(Button& button)
{
    m_nStageType = (m_nStageType + 1) % kStageTypes;
    button.ChildByTag<Label>(kTagMark)->SetText(std::to_string(m_nStageType));
}

void EditorPreview::SwitchBooster(int id, bool on)
{
    Node& toggle = *m_context.layer.ChildByTag(kTagBoosterBase + id);
    toggle.RemoveChildByTag(kTagMark);
    if (on)
        ui::AddSprite(toggle, "GameEditor/ui_Editor_SelectBooster.png", {toggle.Width() - 10, 25}, 1, kTagMark);

    CGameRunningDataMgr& running = *CGameRunningDataMgr::instance();
    if (running.GetItemChooseStatus(id) != on)
        running.ChooseItem(id);
}

} // namespace editor
