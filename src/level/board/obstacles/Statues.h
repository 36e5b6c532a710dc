#pragma once

#include "data/records/StageInfo.h"
#include "level/LevelOwner.h"

#include <vector>

struct SpecialCollectInfo;

/// Statues that are found when their last cover is gone.
class Statues : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    struct Statue {
        StageSpecialCollectData m_Place;
        const SpecialCollectInfo* m_pLook = nullptr;
        std::vector<int> m_vecCells; ///< Those of its cells that lie on the board.
        engine::Handle<engine::Sprite> m_pStatueSprite;
    };

    void AddStatues();
    void CheckSpecialCollectFinish();
    /// The statues not yet found.
    const std::vector<Statue>& Hidden() const { return m_vecSpecialCollectData; }

private:
    bool IsCovered(const Statue& statue) const;
    void HandleSpecialCollectFound(const Statue& statue);
    void SpecialCollectFlyOverCallBack(engine::Node& statue, int collectId);

    std::vector<Statue> m_vecSpecialCollectData;
};
