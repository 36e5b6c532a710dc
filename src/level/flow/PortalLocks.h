#pragma once

#include "level/LevelOwner.h"

#include <array>

namespace engine {
class Armature;
}

/// Shows what an attempt on a portal's newest level has done to its three locks.
class PortalLocks : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void ShowPortalLockInfo(bool won);
    /// Sends the player back to the portal's first level.
    static void ResetProgress();

private:
    void AddLockCallBack(engine::Node& title, bool won);
    void AddTip(int lock, const char* picture, float delay);
    void UnlockCallBack(int lock);
    void LockCallBack(int lock);
    void RemoveChildCallBack();
    void ShowLockCallBack(engine::Node& title, bool won);

    std::array<engine::Handle<engine::Armature>, 3> m_vPortalLockNodes;
    bool m_bShown = false;
};
