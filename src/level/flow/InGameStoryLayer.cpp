/*
 * Steps through a story's entries, with `m_nStep` as the index of the one on show. `ShowDialog`
 * puts up a chat or an animation, and `OverCurDialog` moves on through a short timer or, after the
 * last entry, calls `Finish`. A child tagged `kTagAnimation` tells the two kinds apart for the
 * backdrop's taps.
 */
#include "level/flow/InGameStoryLayer.h"

#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "ui/Guide.h"
#include "ui/Ui.h"
#include "ui/dialogue/ChatSprite.h"

using namespace engine;

namespace {

constexpr int kTagChat = 32234;
constexpr int kTagTopBar = 32235;
constexpr int kTagBottomBar = 32236;
constexpr int kTagExtension = 32238;
constexpr int kTagAnimation = 32250;

} // namespace

bool InGameStoryLayer::init()
{
    SwallowTouches();
    Post(ui::notify::kCloseUiOver);
    return true;
}

void InGameStoryLayer::ShowStory(int storyId, Callback<> onEnd)
{
    // Stored before the steps are looked at, since `Finish` calls it for an empty story too.
    m_onEnd = std::move(onEnd);
    m_vSteps = FindOrEmpty(CConfigFileMgr::instance()->Stories, storyId).Seq;
    m_nStep = 0;
    if (m_vSteps.empty()) {
        Finish();
        return;
    }
    ui::AddGuideBackdrop(*this, {.ended = [this] {
        // An animation moves on by its own completion; a tap that did so as well would skip a
        // step.
        if (!ChildByTag(kTagAnimation))
            OverCurDialog(false);
    }});
    DialogDelayTimeSheduler();
}

void InGameStoryLayer::SetPreActionPos(int storyId, Vec2 point)
{
    for (const StoryPreActionDes& action : FindOrEmpty(CConfigFileMgr::instance()->Stories, storyId).PreAction) {
        ui::AddArmature(*this, action.ExportJson, action.PlayIndex, point + Vec2(action.OffsetX, action.OffsetY));
        ui::PlaySound(action.Sound);
    }
}

void InGameStoryLayer::DialogDelayTimeSheduler()
{
    ShowDialog(m_vSteps[m_nStep]);
}

void InGameStoryLayer::ShowDialog(const StoryDes& step)
{
    ui::PlaySound("sound/New/Common_ShowWord.mp3");
    if (step.Type == kStoryAnimationStep)
        ShowAnimation(step);
    else
        ShowChat(step.PlayIndex);
}

void InGameStoryLayer::ShowAnimation(const StoryDes& step)
{
    ui::RemoveTagged(*this, {kTagTopBar, kTagBottomBar, kTagExtension});
    ui::AddArmature(*this, step.ExportJson, step.PlayIndex, ui::ScreenCenter(), 10, kTagAnimation).OnComplete([this] {
        OverCurDialog(false);
    });
    ui::PlaySound(step.Sound);
}

void InGameStoryLayer::ShowChat(int dialogueId)
{
    // An earlier step's animation would keep taps from ending this one.
    while (Node* animation = ChildByTag(kTagAnimation))
        animation->RemoveFromParent();
    if (const auto chat = ChatSprite::create(dialogueId))
        Add(chat, 2, kTagChat).Anchored(anchors::kBottom).At(ui::ScreenCenter().x, 0);
    // The top bar stands for the whole set: an animation step removes all of it, and the next chat
    // adds it again.
    if (!ChildByTag(kTagTopBar))
        AddBars();
}

void InGameStoryLayer::AddBars()
{
    const Size window = WindowSize();
    const auto addBar = [&](const char* picture, float y, Vec2 anchor, int tag) {
        Sprite& bar = ui::AddSprite(*this, picture, {window.width / 2, y}, 1, tag).Anchored(anchor);
        // Stretched in width only: a bar 320 wide in a window of 640 gets a factor of 2.
        bar.Scaled(window.width / bar.Width(), 1).Faded(0).Run(FadeIn(0.3f));
    };
    addBar("Guide/Scene_Dia_Black2.png", ui::ScreenTop() + 10, anchors::kTop, kTagTopBar);
    addBar("Guide/Scene_Dia_Black3.png", 0, anchors::kBottom, kTagBottomBar);
    // Only for squat windows: 640 by 900 gets the extension, 640 by 960 does not.
    if (window.height < 1.5f * window.width) {
        ui::AddSprite(*this, "Tutorial_Portrait/Newbie_Tutorial_Dialog_Bg_Extend.png", {window.width / 2, 0}, 1,
                      kTagExtension)
            .Anchored(anchors::kBottom);
    }
}

void InGameStoryLayer::OverCurDialog(bool slow)
{
    RemoveChildByTag(kTagChat);
    // Needs at least one step, which `ShowStory` has made sure of. Of three steps, index 2 is the
    // last.
    if (m_nStep + 1 == m_vSteps.size()) {
        Finish();
        return;
    }
    ++m_nStep;
    After(slow ? 1.5f : 0.01f, "DialogDelayTimeSheduler", [this] { DialogDelayTimeSheduler(); });
}

void InGameStoryLayer::Finish()
{
    Post(ui::notify::kShowUiOver);
    // Called before the removal, which may free this layer together with the callback it holds.
    m_onEnd();
    RemoveFromParent();
}
