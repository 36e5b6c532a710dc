/*
 * Plays decorative effects on the level's layer and, for a story, swaps the level for a picture of
 * itself. Effects with several stages are chained by named timers on the layer, so stopping the
 * layer's timers also cancels the stages still to come. The sparks and their landing ring share
 * one end point, which TopBar supplies.
 */
#include "level/flow/LevelOrnaments.h"

#include "base/Random.h"
#include "core/CJniCALLMgr.h"
#include "engine/nodes/Canvas.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"
#include "level/flow/TopBar.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kTagCloud = 2022;
constexpr int kTagBonusTime = 10999;

// Picks cells whose plain element is idle. The sprite check must precede the dereference below.
bool HousesFairy(const BlankDes& cell)
{
    constexpr int kLastFairyColor = 6;
    if (!cell.Exists() || !cell.IsAtRest() || !cell.HasSprite() || !HoldsPlainElement(cell) ||
        cell.m_nColor > kLastFairyColor)
        return false;
    const Sprite& element = *cell.m_pElementSprite;
    // A running action could be changing the sprite, and the idle tag marks a fairy that is still
    // playing, so neither kind of element is chosen.
    return element.ActionCount() == 0 && !element.ChildByTag(kTagIdleEffect) && !HasSlime(element);
}

} // namespace

void LevelOrnaments::AddCloud()
{
    const Size window = WindowSize();
    const Vec2 below{window.width / 2, -100};
    // Both actions run side by side. The first pass takes one second, just as long as the delay
    // before the fade, so the cloud is unseen until its second pass.
    ui::AddSprite(Layer(), "GameLayer/FirstStage/Cloud_3.png", below, 1, kTagCloud)
        .Faded(0)
        .Run(Forever(Sequence(MoveTo(1, {below.x, window.height + 100}), Place(below))))
        .Run(Sequence(Delay(1), FadeTo(1.5f, 255)));
}

void LevelOrnaments::ShowPixieRandomActions()
{
    std::vector<const BlankDes*> homes;
    for (const BlankDes& cell : Board().getBlankInfo()) {
        if (HousesFairy(cell))
            homes.push_back(&cell);
    }
    // Without a home there is nothing to draw from, and the random index needs a range above zero.
    if (homes.empty())
        return;

    const BlankDes& home = *homes[Random().Below(static_cast<int>(homes.size()))];
    // The element is hidden while the fairy plays in its place, and the callback at the end makes
    // it opaque again. The tag on the effect keeps HousesFairy from choosing this element
    // meanwhile.
    Sprite& element = home.m_pElementSprite->Faded(0);
    ui::PlayOnce(element, fmt::format("GameLayer/Pixie/ElementFairyAni_{}.ExportJson", home.m_nColor),
                 Random().Between(2, 5), element.Center(), kZEffect, [&element] { element.SetOpacity(255); })
        .Tagged(kTagIdleEffect);
}

void LevelOrnaments::DodoTimeNotice()
{
    PlaySound("sound/PartyTime.mp3");
    ui::PlayOnce(Layer(), "GameLayer/actions/Bonus_Time.ExportJson", 0, ui::ScreenCenter(), 100010)
        .Tagged(kTagBonusTime);
    // The snowfall starts 0.9 seconds into the banner.
    Layer().After(0.9f, "PartyTimeSheduler", [this] { PartyTimeSheduler(); });
}

void LevelOrnaments::PartyTimeSheduler()
{
    Layer().Add<Particles>("GameLayer/actions/SnowBall.plist").RemoveWhenFinished().At(ui::Design(323, 453)).Z(1001);
}

void LevelOrnaments::DodoTimeSheduler()
{
    struct Curve {
        Vec2 first;
        Vec2 second;
    };
    constexpr std::array<Curve, 4> kCurves{{
        {{480, 760}, {560, 860}},
        {{480, 680}, {560, 760}},
        {{480, 620}, {560, 840}},
        {{480, 650}, {560, 800}},
    }};
    for (const Curve& curve : kCurves) {
        Sprite& spark = ui::AddSprite(Layer(), kPlaceholderPicture, {398, 630}, 100000).Scaled(2);
        spark.Add<Particles>("Tail_Fog.plist").Z(100);
        spark.Run(Sequence(BezierTo(1, curve.first, curve.second, Get<TopBar>().StepLabelPoint()), RemoveSelf()));
    }
    PlaySound("sound/fly15.mp3");
    // Set to the sparks' flight time of one second, so that the ring appears as they arrive.
    // Change both together.
    Layer().After(1, "FlyStepOverCallBack", [this] { FlyStepOverCallBack(); });
}

void LevelOrnaments::FlyStepOverCallBack()
{
    PlaySound("sound/FlyStepOver.mp3");
    ui::PlayOnce(Layer(), "GameLayer/actions/Goal_Circle.ExportJson", 0, Get<TopBar>().StepLabelPoint(), 1000);
}

void LevelOrnaments::ChangeToStory()
{
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventStory);
    Get<TopBar>().Remove();
    Layer().After(2.5f, "DelayDeleteSheduler", [this] {
        // This reference keeps the level alive after it leaves its parent, because the canvas
        // paints it only then. The parent and the z order are read before the removal, while the
        // level is still attached.
        const Ref<Node> level = Hold(Layer());
        Canvas& still = level->Parent()->Add<Canvas>(WindowSize()).Anchored(anchors::kBottomLeft).Z(level->ZOrder());
        level->RemoveFromParent();
        still.Paint(level);
    });
}
