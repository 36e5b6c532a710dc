// The tree and a node's life in it. Its geometry is in NodeGeometry.cpp, what it runs and hears in NodeBehaviour.cpp.
#include "engine/scene/Node.h"

#include "engine/app/Director.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cassert>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    // Handles made through the token must read null before the rest is torn down.
    m_pLifeToken.reset();
    CancelScheduled();
    SetUpdating(false);
    for (const Ref<Node>& child : Dependents()) {
        // A child that someone else still holds outlives this node and must not point back to it.
        child->m_pParent = nullptr;
    }
}

// Until a shared_ptr owns the node, as in its constructor, weak_from_this is empty, so a token
// owned by the node stands in. Either kind expires when the node is destroyed.
std::weak_ptr<void> Node::Lifetime() const
{
    if (std::weak_ptr<Node> self = const_cast<Node*>(this)->weak_from_this(); !self.expired()) {
        return self;
    }
    if (!m_pLifeToken) {
        m_pLifeToken = std::make_shared<bool>();
    }
    return m_pLifeToken;
}

void Node::Adopt(Ref<Node> child)
{
    assert(child && child.get() != this);
    // Detach, unlike RemoveFromParent, does not mark the node as removed, so what it has scheduled
    // survives the move.
    child->Detach();
    child->m_pParent = this;
    // A fresh number puts the child in front of earlier siblings of equal z.
    child->m_nArrival = m_nNextArrival++;
    if (child->m_bRemoved) {
        child->SetRemoved(false);
    }
    m_vecChildren.push_back(child);
    m_bChildrenSorted = false;

    if (m_bRunning) {
        child->Enter();
        if (!Director::Current().GetStage().IsFading()) {
            child->Broadcast(&Node::OnEnterTransitionDidFinish);
        }
    }
}

// The child is kept out of m_vecChildren, so counting, tag search and drawing order pass it by;
// Dependents still reaches it. Null just removes the present one.
void Node::SetHiddenChild(Ref<Node> child)
{
    if (m_pHiddenChild) {
        m_pHiddenChild->RemoveFromParent();
    }
    if (!child) {
        return;
    }
    child->Detach();
    child->m_pParent = this;
    child->SetRemoved(false);
    m_pHiddenChild = child;
    if (m_bRunning) {
        child->Enter();
    }
}

Ref<Node> Node::Detach()
{
    if (!m_pParent) {
        return nullptr;
    }
    // The parent's Ref may be the last, so this one keeps the node alive through the hooks and the
    // unlinking.
    Ref<Node> self = shared_from_this();
    // The exit hooks run while the parent is still linked, so they can use it.
    if (m_bRunning) {
        Broadcast(&Node::OnExitTransitionDidStart);
        Exit();
    }
    // An exit hook may have removed the node already.
    if (Node* parent = std::exchange(m_pParent, nullptr)) {
        if (parent->m_pHiddenChild == self) {
            parent->m_pHiddenChild.reset();
        } else {
            parent->m_vecChildren.erase(std::ranges::find(parent->m_vecChildren, self));
        }
    }
    return self;
}

// The stage holds the node until the frame ends, so a callback of the node may remove it and still
// finish. With no Director, it lives only as long as its other owners.
void Node::Discard(Ref<Node> node)
{
    node->SetRemoved(true);
    if (Director* director = Director::Find()) {
        director->GetStage().KeepUntilFrameEnds(std::move(node));
    }
}

void Node::RemoveFromParent()
{
    if (Ref<Node> self = Detach()) {
        Discard(std::move(self));
    }
}

void Node::RemoveChildByTag(int tag)
{
    if (Node* child = FindChild(tag)) {
        child->RemoveFromParent();
    }
}

void Node::RemoveAllChildren()
{
    // Exit hooks may remove or move siblings, hence the copy and the parent check. A hidden child
    // stays.
    for (const Ref<Node>& child : std::vector(m_vecChildren)) {
        if (child->m_pParent == this) {
            child->RemoveFromParent();
        }
    }
}

bool Node::IsBehind(const Node& sibling) const
{
    // Arrival numbers differ among siblings, so the order is total and an unstable sort still
    // gives one definite result.
    return m_nZOrder != sibling.m_nZOrder ? m_nZOrder < sibling.m_nZOrder : m_nArrival < sibling.m_nArrival;
}

// Sorts only after a change has cleared the flag. The reference is to the live vector, so a caller
// that may add or remove children must walk a copy.
const std::vector<Ref<Node>>& Node::SortedChildren() const
{
    if (!std::exchange(m_bChildrenSorted, true)) {
        std::ranges::sort(m_vecChildren, [](const Ref<Node>& a, const Ref<Node>& b) { return a->IsBehind(*b); });
    }
    return m_vecChildren;
}

std::vector<Node*> Node::Children() const
{
    std::vector<Node*> children;
    children.reserve(m_vecChildren.size());
    for (const Ref<Node>& child : SortedChildren()) {
        children.push_back(child.get());
    }
    return children;
}

// The copied Refs keep the nodes alive while hooks run. The hidden child comes last.
std::vector<Ref<Node>> Node::Dependents() const
{
    std::vector<Ref<Node>> nodes = SortedChildren();
    if (m_pHiddenChild) {
        nodes.push_back(m_pHiddenChild);
    }
    return nodes;
}

Node* Node::FindChild(int tag) const
{
    // Untagged nodes all carry kNoTag, so it must match none.
    if (tag == kNoTag) {
        return nullptr;
    }
    Node* first = nullptr;
    for (const Ref<Node>& child : m_vecChildren) {
        // Takes the rearmost match without sorting: of two at z 2 and z 0, the one at z 0.
        if (child->m_nTag == tag && (!first || child->IsBehind(*first))) {
            first = child.get();
        }
    }
    return first;
}

void Node::SetZOrder(int z)
{
    if (std::exchange(m_nZOrder, z) != z && m_pParent) {
        // A changed z counts as a new arrival. If A (arrival 0) moves from z 0 to 1, where B has
        // arrival 1, A gets 2 and is drawn over B. Setting the same z changes nothing.
        m_nArrival = m_pParent->m_nNextArrival++;
        m_pParent->m_bChildrenSorted = false;
    }
}

bool Node::IsShown() const
{
    return m_bVisible && (!m_pParent || m_pParent->IsShown());
}

void Node::SetCameraMask(unsigned mask, bool withChildren)
{
    m_nCameraMask = mask;
    if (withChildren) {
        for (const Ref<Node>& child : m_vecChildren) {
            // The default argument carries the mask down the whole subtree. Children added later
            // keep their own.
            child->SetCameraMask(mask);
        }
    }
}

// The hooks may add and remove nodes anywhere, so these three walk a copy and look again before each call.

void Node::Enter()
{
    // Set before the children enter, so that a child added by one of their hooks enters through
    // Adopt; the loop then skips those already running.
    m_bRunning = true;
    if (m_pParent) {
        // Copied before the descent, so the setting passes from the top down.
        m_bIgnoresTimeScale = m_pParent->m_bIgnoresTimeScale;
    }
    for (const Ref<Node>& child : Dependents()) {
        if (m_bRunning && child->m_pParent == this && !child->m_bRunning) {
            child->Enter();
        }
    }
    // A child's hook may have taken this node out of the scene.
    if (m_bRunning) {
        OnEnter();
    }
}

void Node::Exit()
{
    // Cleared first, so an exit started again from a hook does nothing and OnExit runs once.
    if (!std::exchange(m_bRunning, false)) {
        return;
    }
    for (const Ref<Node>& child : Dependents()) {
        if (child->m_pParent == this) {
            child->Exit();
        }
    }
    OnExit();
}

void Node::Broadcast(void (Node::*hook)())
{
    for (const Ref<Node>& child : Dependents()) {
        if (child->m_pParent == this) {
            child->Broadcast(hook);
        }
    }
    if (m_bRunning) {
        (this->*hook)();
    }
}

void Node::SetRemoved(bool removed)
{
    m_bRemoved = removed;
    if (removed) {
        // Clearing the mark later does not bring back what is cancelled here.
        CancelScheduled();
    }
    for (const Ref<Node>& child : Dependents()) {
        child->SetRemoved(removed);
    }
}

} // namespace engine
