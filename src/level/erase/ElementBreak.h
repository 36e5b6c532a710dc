#pragma once

#include "level/LevelOwner.h"

#include <string>
#include <vector>

/// The action that breaks a claimed element or layer.
inline constexpr int kActionBreak = 104;

/// The one place where the break of a cell takes effect.
class ElementBreak : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Breaks the cell whose index is the node's tag. An element that `merges` into a new special leaves no burst.
    void actionCallBack(engine::Node& node, bool merges = false);
    /// Claims the node, whose tag is its cell's index: after `wait` its cell breaks. Until then nothing may stop that
    /// break, take the node out of its cell's record or change the cell's state; a developer's run reports it if
    /// something does.
    void Claim(engine::Node& node, engine::Action wait);
    /// A break yet to run has claimed the cell's element or layer.
    bool HasClaim(const BlankDes& cell) const;
    /// Takes back every claim on the node, for an effect that takes the element in the claimed break's place.
    void Withdraw(engine::Node& node);
    /// After a hit on a claimed cell: a claimed node that the hit took away passes its claim to the node that now
    /// stands on top, and the cell stays in the state its claim gave it, so that the claimed break still comes.
    void KeepClaims(BlankDes& cell);
    /// Called on each tick of the drop control: reports every claim lost since the last tick.
    void WatchClaims();
    /// Breaks the element of a special that has gone off under a cover, which takes the hit meant for its cell.
    void BreakSpentElement(BlankDes& cell);
    /// The cell's element has gone: the cell is empty, unless a break that claimed its layer has still to come or a
    /// queued fall is to fill it.
    void LeaveEmpty(BlankDes& cell);

private:
    struct ClaimRecord {
        engine::Handle<engine::Node> node;
        int index = kNoCell;
        int state = -1; ///< The cell's state once its claim has been written, seen on the first tick after it.
    };

    engine::Action Break();
    void Release(const engine::Node& node);
    /// The first way in which the claim has been lost; empty while it holds.
    std::string FindLoss(ClaimRecord& claim) const;
    bool IsShelteredByObstacle(const BlankDes& cell) const;
    /// False when a layer has taken the hit, so that the element stays.
    bool HitLayers(BlankDes& cell);
    /// The slime on the element, if any, breaks with it.
    void BreakPlainElement(BlankDes& cell, engine::Vec2 at, bool merges);
    /// Each layer of the slime on the cell's element breaks and counts as a hit on it would.
    void BreakSlimeOn(BlankDes& cell);
    void Vanish(engine::Sprite& sprite, bool popFirst);
    void AddBlastLight(engine::Vec2 at);
    void HitNeighbours();
    void ArmatureNeedDoCallBack(engine::Node& marker, bool merges);

    std::vector<ClaimRecord> m_vClaims;
};
