#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct AnimationData;
struct Movement;

enum class MovementEvent { Start, Complete, LoopComplete };

/// Whether a movement repeats.
enum class Loop { AsExported, No, Yes };

/// Plays the movements of an animation export, given by its path. Its origin, from which its children are placed too,
/// is its position; the anchor has no effect. Until it is played it shows the start of its first movement.
class Armature : public Chainable<Armature, Node> {
public:
    explicit Armature(std::string_view exportPath);

    /// A movement that the export lacks is logged once; it shows nothing and completes at the next update.
    Armature& Play(int index, Loop loop = Loop::AsExported);
    Armature& Play(std::string_view name, Loop loop = Loop::AsExported);
    /// Holds the present pose and reports nothing more.
    void Stop();
    Armature& SetSpeed(float speed);

    /// Sets the one handler. Events come on a later update, never inside Play; Complete only if it does not loop.
    Armature& OnMovement(std::function<void(Armature&, MovementEvent)> handler);
    /// Sets a handler that hears only Complete. It may take the armature.
    Armature& OnComplete(Callback<Armature&> handler);
    /// Sets a handler that removes the armature on Complete.
    Armature& RemoveOnComplete();

    bool IsPlaying() const { return m_bPlaying; }
    /// Of the movement played last; empty and -1 before the first.
    std::string_view MovementName() const;
    int MovementIndex() const;
    float MovementLength() const;
    int MovementCount() const;
    bool HasMovement(std::string_view name) const;
    const std::string& Path() const { return m_strPath; }

    /// The armature's name in the export.
    std::string Describe() const override;

protected:
    void Update(float seconds) override;
    void Draw(Painter& painter) override;

private:
    Armature& Start(const Movement* movement, Loop loop);
    void Report(MovementEvent event);

    std::string m_strPath;
    std::shared_ptr<const AnimationData> m_pData;
    const Movement* m_pMovement = nullptr;
    std::function<void(Armature&, MovementEvent)> m_handler;
    double m_fTime = 0;
    float m_fSpeed = 1;
    bool m_bPlaying = false;
    bool m_bLoops = false;
    bool m_bStartDue = false;
    bool m_bEverPlayed = false;
};

/// Skeletons share the armatures' format and runtime.
using Skeleton = Armature;

} // namespace engine
