/*
 * Plays the movements of an animation export that is shared through AnimationData. Play looks a
 * movement up and Start resets the clock and flags; Update then advances the clock and reports
 * events, and Draw works out the poses afresh from the clock. The movement pointer leads into the
 * data held by m_pData, so the two must stay together. Handlers are called from Update, through
 * Report.
 */
#include "engine/animation/Armature.h"

#include "engine/actions/Scheduler.h"
#include "engine/animation/AnimationData.h"
#include "engine/render/Painter.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// A track's placement and opacity with those of its parents worked in. The default value serves as
// the parent of a track that has none.
struct Pose {
    Transform transform;
    float opacity = 1;
};

Pose PoseAt(const Track& track, float time, const Pose& parent)
{
    // Opacity multiplies down the chain: 0.5 under a parent at 0.5 gives 0.25. The clamp keeps the
    // product within 0 to 1, which the alpha in Draw relies on.
    const float opacity = parent.opacity * std::clamp(track.opacity.At(time), 0.0f, 1.0f);
    if (opacity == 0) {
        return {.opacity = 0}; // Neither the track nor those under it show, so where they are does not matter.
    }
    const Transform own = Transform::Flat({track.x.At(time), track.y.At(time)}, track.rotation.At(time),
                                          {track.scaleX.At(time), track.scaleY.At(time)});
    return {parent.transform * own, opacity};
}

} // namespace

Armature::Armature(std::string_view exportPath) : m_strPath(exportPath), m_pData(AnimationData::Get(exportPath))
{
    SetPlacement(Placement::ByOrigin);
    SetContentSize(m_pData ? m_pData->size : Size());
}

Armature& Armature::Play(int index, Loop loop)
{
    const bool exists = index >= 0 && index < MovementCount();
    // Without data no movement exists either, but AnimationData::Get has logged that already.
    if (m_pData && !exists) {
        LogErrorOnce("The animation {} has no movement {}", m_strPath, index);
    }
    return Start(exists ? &m_pData->movements[index] : nullptr, loop);
}

Armature& Armature::Play(std::string_view name, Loop loop)
{
    const Movement* movement = m_pData ? m_pData->Find(name) : nullptr;
    if (m_pData && !movement) {
        LogErrorOnce("The animation {} has no movement \"{}\"", m_strPath, name);
    }
    return Start(movement, loop);
}

Armature& Armature::Start(const Movement* movement, Loop loop)
{
    // Null is allowed: such a movement has length 0 and never loops, so it completes on the next
    // update. The speed carries over from one movement to the next.
    m_pMovement = movement;
    m_bLoops = movement && (loop == Loop::AsExported ? movement->loops : loop == Loop::Yes);
    m_fTime = 0;
    m_bPlaying = true;
    // Start is reported by the next Update, so a handler chained on after Play still hears it.
    m_bStartDue = true;
    m_bEverPlayed = true;
    SetUpdating(true);
    return *this;
}

void Armature::Stop()
{
    m_bPlaying = false;
    SetUpdating(false);
}

Armature& Armature::SetSpeed(float speed)
{
    m_fSpeed = speed;
    return *this;
}

Armature& Armature::OnMovement(std::function<void(Armature&, MovementEvent)> handler)
{
    m_handler = std::move(handler);
    return *this;
}

Armature& Armature::OnComplete(Callback<Armature&> handler)
{
    // This fills the same single slot as OnMovement, so the handler set last replaces the others.
    return OnMovement([handler = std::move(handler)](Armature& armature, MovementEvent event) {
        if (event == MovementEvent::Complete) {
            handler(armature);
        }
    });
}

Armature& Armature::RemoveOnComplete()
{
    return OnComplete([](Armature& armature) { armature.RemoveFromParent(); });
}

std::string_view Armature::MovementName() const
{
    return m_pMovement ? m_pMovement->name : std::string_view();
}

int Armature::MovementIndex() const
{
    // The subtraction is valid only while m_pMovement points into this very vector, as the
    // pointers given to Start must.
    return m_pMovement ? static_cast<int>(m_pMovement - m_pData->movements.data()) : -1;
}

float Armature::MovementLength() const
{
    return m_pMovement ? m_pMovement->length : 0;
}

int Armature::MovementCount() const
{
    return m_pData ? static_cast<int>(m_pData->movements.size()) : 0;
}

bool Armature::HasMovement(std::string_view name) const
{
    return m_pData && m_pData->Find(name);
}

std::string Armature::Describe() const
{
    return m_pData ? m_pData->name : "";
}

void Armature::Update(float seconds)
{
    // The flag is cleared before the handler runs, so finding it set again below means that the
    // handler called Play.
    if (std::exchange(m_bStartDue, false)) {
        Report(MovementEvent::Start);
        // The handler may have stopped, restarted or removed the armature.
        if (!m_bPlaying || m_bStartDue || !IsRunning()) {
            return;
        }
    }
    const double length = MovementLength();
    m_fTime += seconds * m_fSpeed;
    if (!HasReached(m_fTime, length)) {
        return;
    }
    if (m_bLoops) {
        // The overshoot carries into the next pass: at length 2, a time of 2.5 becomes 0.5. One
        // update reports one LoopComplete even if it spans several passes. Length 0 is kept from
        // fmod, which would give NaN.
        m_fTime = length > 0 ? std::fmod(m_fTime - length, length) : 0;
        Report(MovementEvent::LoopComplete);
    } else {
        m_fTime = length;
        // Stopping comes before the report, so that a handler which plays another movement is not
        // stopped again afterwards.
        Stop();
        Report(MovementEvent::Complete);
    }
}

void Armature::Report(MovementEvent event)
{
    // A copy, since the handler may replace itself.
    if (const auto handler = m_handler) {
        handler(*this, event);
    }
}

void Armature::Draw(Painter& painter)
{
    // m_bEverPlayed tells an armature not yet played, which shows its first movement at time 0,
    // from one told to play a missing movement, which shows nothing.
    const Movement* movement = m_bEverPlayed || !m_pData ? m_pMovement : &m_pData->movements.front();
    if (!movement) {
        return;
    }
    // Kept from one armature to the next, since drawing never nests.
    static std::vector<Pose> poses;
    poses.clear();
    for (const Track& track : movement->tracks) {
        const Pose pose = PoseAt(track, static_cast<float>(m_fTime), track.parent < 0 ? Pose() : poses[track.parent]);
        // Every track adds a pose, even one that draws nothing, because a parent index counts
        // tracks. Parents come earlier, so their poses are already here.
        poses.push_back(pose);
        const Size size = track.picture.GetSize();
        // Puts the anchor at the transform's origin: a picture of 100 by 40 anchored at its middle
        // starts at (-50, -20).
        const Rect box({-track.anchor.x * size.width, -track.anchor.y * size.height}, size);
        const Color color = GetColor() * track.tint.WithAlpha(static_cast<int>(std::lround(255 * pose.opacity)));
        if (color.a > 0) {
            painter.DrawPicture(track.picture, box, {color, track.blend}, pose.transform);
        }
    }
}

} // namespace engine
