/*
 * Steps through a tutorial and builds the nodes that show a step. Guide holds the state: a copy of
 * the steps, the index, and the nodes lifted to another z. The free functions make the backdrop,
 * speech panel, figure, hint and pointers, and tags let them be found again for removal. The usual
 * round is Start, showing Step(), then EndStep, which clears the nodes, puts lifted ones back and,
 * after a pause, calls back to show the next step.
 */
#include "ui/Guide.h"

#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "ui/Animations.h"
#include "ui/Screen.h"
#include "ui/Sprites.h"
#include "ui/dialogue/ChatSprite.h"

#include <cmath>

using namespace engine;

namespace ui {
namespace {

constexpr const char* kDimPicture = "Guide/GuideMask.png";
constexpr int kOnScreenSpeechZ = 1000010;

struct SpeechPath {
    Vec2 from;
    Vec2 to;
    float seconds = 1;
};

Vec2 Stretch(Vec2 point)
{
    // Scales y alone: in a window 1.2 times the design height, y 500 becomes 600 while x stays.
    return {point.x, WindowSize().height * point.y / kDesignSize.height};
}

SpeechPath PathOf(const StepInfo& step, SpeechPlacement placement)
{
    const Vec2 from = Stretch(step.PanelIntPos);
    const Vec2 to = Stretch(step.PanelMovePos);
    const Vec2 backdropLift{0, Origin().y};
    switch (placement) {
    case SpeechPlacement::Stretched: return {from - backdropLift, to - backdropLift};
    case SpeechPlacement::Home: return {from, to - backdropLift};
    case SpeechPlacement::OnScreen: {
        // A window wider than the design area would otherwise leave the panel off centre.
        const Vec2 inset{Origin().x, 0};
        // Takes a second per 100 units of height, so a move of 300 lasts 3 s; the other placements
        // keep SpeechPath's 1 s.
        return {from + inset, to + inset, std::abs(step.PanelMovePos.y - step.PanelIntPos.y) / 100};
    }
    case SpeechPlacement::AsWritten: break;
    }
    return {step.PanelIntPos, step.PanelMovePos};
}

} // namespace

const GuideInfo* Guide::Find(int key)
{
    const std::vector<GuideInfo>& guides = FindOrEmpty(CConfigFileMgr::instance()->getGuideInfo(), key);
    return guides.empty() || guides.front().Steps.empty() ? nullptr : &guides.front();
}

bool Guide::Start(int key)
{
    const GuideInfo* guide = Find(key);
    return guide && Start(*guide);
}

bool Guide::Start(const GuideInfo& guide)
{
    if (guide.Steps.empty()) {
        return false;
    }
    // Nodes still lifted for an earlier guide go back first, or Lift could record their raised z
    // as the resting one.
    PutBack();
    m_nGuideType = guide.Type;
    m_vGuideSteps = guide.Steps;
    m_nGuideStep = 0;
    m_bGuideShowing = true;
    return true;
}

void Guide::Stop()
{
    PutBack();
    m_bGuideShowing = false;
}

bool Guide::Advance()
{
    PutBack();
    // With three steps, index 1 gives 2 < 3 and moves on; index 2 gives 3 < 3, which ends the
    // guide. The index then stays at 2, so Step() still finds a step.
    m_bGuideShowing = m_bGuideShowing && m_nGuideStep + 1 < std::ssize(m_vGuideSteps);
    if (m_bGuideShowing) {
        ++m_nGuideStep;
    }
    return m_bGuideShowing;
}

const StepInfo& Guide::Step() const
{
    // at() throws std::out_of_range if no guide has been started.
    return m_vGuideSteps.at(static_cast<std::size_t>(m_nGuideStep));
}

bool Guide::EndStep(Node& host, float pause, Callback<> showNext)
{
    if (!m_bGuideShowing) {
        return false;
    }
    RemoveGuideNodes(host);
    if (!Advance()) {
        return false;
    }
    host.After(pause, "GuideDelayTimeSheduler", [this, showNext = std::move(showNext)] {
        // Stop may have been called during the pause, so the state is asked again. The timer holds
        // a pointer to this guide, which must therefore outlive it.
        if (m_bGuideShowing) {
            showNext();
        }
    });
    return true;
}

void Guide::Lift(Node* node, int z)
{
    if (node) {
        // The z is recorded at each lift: a node at 5 lifted twice to 10001 leaves the entries 5
        // and 10001, and PutBack undoes them in reverse to end at 5.
        m_vecLifted.push_back({node, node->ZOrder()});
        node->SetZOrder(z);
    }
}

void Guide::PutBack()
{
    // Last first, so that a node lifted twice ends where it began.
    for (; !m_vecLifted.empty(); m_vecLifted.pop_back()) {
        if (const Lifted& lifted = m_vecLifted.back(); lifted.node) {
            lifted.node->SetZOrder(lifted.restingZ);
        }
    }
}

Sprite& AddGuideBackdrop(Node& host, TouchListener listener)
{
    Sprite& backdrop = AddSprite(host, "Guide/GuideBg.png", ScreenCenter(), kGuideZ, kTagGuideBackdrop);
    backdrop.OnTouch(std::move(listener));
    return backdrop;
}

Sprite& AddGuideDim(Node& backdrop)
{
    const Size window = WindowSize();
    return AddSprite(backdrop, kDimPicture, kDesignSize.Center())
        .Scaled(window.width / kDesignSize.width, window.height / kDesignSize.height);
}

ClipNode& AddSpotlight(Node& parent, Picture hole, Vec2 at, int z)
{
    // Large enough to cover a tall screen from a hole at its very edge.
    constexpr float kDimScale = 4;
    ClipNode& clip = AddClip(parent, std::move(hole), at, 0.1f).SetInverted().Z(z);
    clip.Add<Sprite>(kDimPicture).Scaled(kDimScale);
    return clip;
}

Action GuideEntrance(Vec2 to, float seconds)
{
    // The fade keeps its half second whatever the length of the move, so a slow panel is fully
    // visible well before it stops.
    return Parallel(FadeTo(0.5f, 255), ElasticOut(MoveTo(seconds, to), 0.8f * seconds));
}

Sprite& AddSpeechPanel(Node& parent, const StepInfo& step, SpeechPlacement placement, int z)
{
    const SpeechPath path = PathOf(step, placement);
    Sprite& panel = AddSprite(parent, kSpeechPanelPicture, path.from, z, kTagBoard);
    // ShowGuideStep hangs this panel on the host and not under the backdrop, so it needs a guide
    // tag for RemoveGuideNodes to find it. The z argument is overridden here.
    if (placement == SpeechPlacement::OnScreen) {
        panel.Z(kOnScreenSpeechZ).Tagged(kTagGuideSpeech);
    }
    if (const Ref<ChatSprite> dialogue = ChatSprite::create(step.Words)) {
        panel.Add(dialogue, 1).At(panel.Center());
    }
    return panel.Faded(0).Run(GuideEntrance(path.to, path.seconds));
}

Sprite& AddGuideFigure(Node& parent, const StepInfo& step)
{
    return AddSprite(parent, step.BearSource, step.BearPosX, 10).Anchored(anchors::kBottomLeft).Scaled(step.BearScale);
}

Sprite& AddTapHint(Node& backdrop, const StepInfo& step)
{
    return AddSprite(backdrop, "Guide/TouchScreen.png", step.TouchScreenPos, 1, kTagGuideHint).Run(Glimmer());
}

Sprite& ShowGuideStep(Node& host, const StepInfo& step, SpeechPlacement placement, Callback<const Touch&> onTouchEnded)
{
    Sprite& backdrop = AddGuideBackdrop(host, {.ended = std::move(onTouchEnded)});
    AddGuideDim(backdrop);
    Node& panelParent = placement == SpeechPlacement::OnScreen ? host : backdrop;
    AddGuideFigure(AddSpeechPanel(panelParent, step, placement), step);
    if (step.Type == kStepEndsOnTap) {
        AddTapHint(backdrop, step);
    }
    return backdrop;
}

Sprite& AddGuideArrow(Node& parent, Vec2 at, Vec2 bob, Picture picture)
{
    return AddSprite(parent, std::move(picture), at, kGuidePointerZ, kTagGuideArrow)
        .Anchored(anchors::kBottom)
        .Run(Bob(bob));
}

Sprite& AddGuideHand(Node& parent, Vec2 at)
{
    return AddSprite(parent, "Guide/Hand_0.png", at, kGuidePointerZ, kTagGuideHand).Anchored(anchors::kTopLeft);
}

Sprite& AddTappingHand(Node& parent, Vec2 at, float rotation)
{
    const Action tap = Animate(0.2f, {"Guide/Hand_0.png", Picture("Guide/Hand_1.png")});
    return AddGuideHand(parent, at).Rotated(rotation).Run(Forever(tap));
}

void RemoveGuideNodes(Node& host)
{
    // Pieces that hang on the backdrop, such as the dim and the tap hint, need no entry of their
    // own, since they go with it.
    RemoveTagged(host, {kTagGuideBackdrop, kTagGuideHand, kTagGuideFigure, kTagGuideButton, kTagGuideArrow,
                        kTagGuideTarget, kTagGuideSpeech});
}

} // namespace ui
