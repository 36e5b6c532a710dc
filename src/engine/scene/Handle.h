#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

class Node;

/// Shared ownership: what a parent has of its child, and what keeps a node alive outside the tree.
template <class T>
using Ref = std::shared_ptr<T>;

/// A pointer to a node that turns null when the node is destroyed, which for a removed node is the end of the frame.
/// Assign it a reference, a pointer or a Ref; use it like a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& node) : m_pNode(&node), m_life(node.Lifetime()) {}
    Handle(T* node) : m_pNode(node), m_life(node ? node->Lifetime() : std::weak_ptr<void>()) {}
    template <std::derived_from<T> U>
    Handle(const Ref<U>& node) : Handle(node.get())
    {
    }
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.Get())
    {
    }

    T* Get() const { return m_life.expired() ? nullptr : m_pNode; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator std::weak_ptr<void>() const { return m_life; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* node) const { return Get() == node; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    /// Whether the node lives and has a parent.
    bool IsChild() const { return Get() && m_pNode->Parent(); }

    /// Removes the node from its parent, if it still lives, and forgets it.
    void Remove()
    {
        T* node = Get();
        Reset();
        if (node) {
            node->RemoveFromParent();
        }
    }

    void Reset() { *this = Handle(); }

private:
    T* m_pNode = nullptr;
    std::weak_ptr<void> m_life;
};

} // namespace engine
