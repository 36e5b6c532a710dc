#pragma once

#include "base/Singleton.h"

#include <map>
#include <string>
#include <vector>

/// Frame animations by id. The game registers none: its effects are armatures and particles.
class CActionMgr : public Singleton<CActionMgr> {
public:
    using FrameList = std::vector<std::string>;

    /// Where the start-up and the tools would register the debris animations.
    void LoadDebriActionData() {}

    /// The first frame list stored under `id`, or null.
    const FrameList* getAnimate(int id, int /*variant*/) const
    {
        const auto found = m_mapAnimations.find(id);
        return found == m_mapAnimations.end() || found->second.empty() ? nullptr : &found->second.front();
    }

private:
    std::map<int, std::vector<FrameList>> m_mapAnimations;
};
