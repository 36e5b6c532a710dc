#pragma once

#include "data/records/Guides.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/Sprite.h"

#include <vector>

/// The pieces of a tutorial step. Each is added with its usual z and tag and returned, so a screen can change them.
namespace ui {

inline constexpr int kGuideZ = 10000;
inline constexpr int kGuideLiftedZ = 10001;
inline constexpr int kGuidePointerZ = 10002;

inline constexpr const char* kSpeechPanelPicture = "Guide/Bg.png";
inline constexpr const char* kGuideArrow = "Guide/Newbie_Tutorial_Arrow_1.png";
inline constexpr const char* kGuideSmallArrow = "Guide/Newbie_Tutorial_Arrow_2.png";

/// A tutorial under way: a copy of its steps, the current one, and the nodes lifted above the backdrop for it.
class Guide {
public:
    /// The first guide under a level or screen key; null when there is none or it has no steps.
    static const GuideInfo* Find(int key);

    /// False, and nothing starts, when the guide is missing or has no steps.
    bool Start(int key);
    bool Start(const GuideInfo& guide);
    void Stop();
    /// Puts the lifted nodes back and moves on. After the last step it stops and returns false.
    bool Advance();

    bool IsRunning() const { return m_bGuideShowing; }
    int Type() const { return m_nGuideType; }
    int StepIndex() const { return m_nGuideStep; }
    bool IsAtStep(int index) const { return m_bGuideShowing && m_nGuideStep == index; }
    /// The current step; only once a guide has been started.
    const StepInfo& Step() const;
    /// Whether a tap anywhere ends the current step.
    bool EndsOnTap() const { return m_bGuideShowing && Step().Type == kStepEndsOnTap; }

    /// Removes the step's nodes from `host` and advances; if a step follows, `showNext` runs after `pause`.
    /// Returns whether one does. Does nothing while no guide runs.
    bool EndStep(engine::Node& host, float pause, engine::Callback<> showNext);

    /// Raises a node until the step ends. Null is ignored.
    void Lift(engine::Node* node, int z = kGuideLiftedZ);

private:
    struct Lifted {
        engine::Handle<engine::Node> node;
        int restingZ;
    };

    void PutBack();

    int m_nGuideType = 0;
    std::vector<StepInfo> m_vGuideSteps;
    int m_nGuideStep = 0;
    bool m_bGuideShowing = false;
    std::vector<Lifted> m_vecLifted;
};

/// The step's root, in the middle of the screen and as large as the design area. It hears every touch through
/// `listener`, which by default swallows them.
engine::Sprite& AddGuideBackdrop(engine::Node& host, engine::TouchListener listener = {});

/// Darkens the whole screen.
engine::Sprite& AddGuideDim(engine::Node& backdrop);

/// Darkens all but the shape of `hole`, centred at `at`.
engine::ClipNode& AddSpotlight(engine::Node& parent, engine::Picture hole, engine::Vec2 at, int z = 100);

/// How a screen reads a step's two panel positions.
enum class SpeechPlacement {
    AsWritten, ///< On the backdrop: the level and its start panel.
    Stretched, ///< On the backdrop, y stretched to the window's height: the shop and the honours board.
    Home,      ///< As Stretched, but it starts higher by the origin.
    OnScreen,  ///< On the screen itself, above all that is lifted, and slower over a longer way: turntable and gardens.
};

/// Fades a board in while it springs from one point to another.
engine::Action GuideEntrance(engine::Vec2 to, float seconds = 1);

/// The speech panel with the step's dialogue, if that exists.
engine::Sprite& AddSpeechPanel(engine::Node& parent, const StepInfo& step, SpeechPlacement placement, int z = 1);

/// The step's character, usually on the speech panel.
engine::Sprite& AddGuideFigure(engine::Node& parent, const StepInfo& step);

/// The glimmering "tap to continue".
engine::Sprite& AddTapHint(engine::Node& backdrop, const StepInfo& step);

/// The usual step in one call: dimmed backdrop, speech panel, character and, if a tap ends it, the hint.
/// `onTouchEnded` hears the end of every touch that nothing lifted has taken. Returns the backdrop.
engine::Sprite& ShowGuideStep(engine::Node& host, const StepInfo& step, SpeechPlacement placement,
                              engine::Callback<const engine::Touch&> onTouchEnded);

/// A bobbing arrow with its tip at `at`.
engine::Sprite& AddGuideArrow(engine::Node& parent, engine::Vec2 at, engine::Vec2 bob = {0, -25},
                              engine::Picture picture = kGuideArrow);

/// A still hand with its finger tip at `at`.
engine::Sprite& AddGuideHand(engine::Node& parent, engine::Vec2 at);
engine::Sprite& AddTappingHand(engine::Node& parent, engine::Vec2 at, float rotation = -90);

/// Removes the host's children that carry any of the guide tags.
void RemoveGuideNodes(engine::Node& host);

} // namespace ui
