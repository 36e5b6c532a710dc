#pragma once

#include "level/LevelState.h"

#include <map>
#include <memory>
#include <typeindex>

class CGameRunningDataMgr;
class GameRulesInferface;
class LevelOwner;
struct StageInfo;

/// One attempt at a level: its layer, its shared state, its rules, and the owners of its concerns.
///
/// The owners call each other in a circle, so they find each other here by type instead of holding each other:
/// `Get<SwapView>()` is the level's one `SwapView`, made when it is first asked for.
class LevelContext {
public:
    /// Keeps a copy of the level's record.
    LevelContext(engine::Node& layer, const StageInfo& stage);
    ~LevelContext();
    LevelContext(const LevelContext&) = delete;
    LevelContext& operator=(const LevelContext&) = delete;

    engine::Node& Layer() const { return m_Layer; }
    LevelState& State() { return m_State; }
    CGameRunningDataMgr& Board() const { return m_Board; }
    const StageInfo& Stage() const { return *m_pStage; }
    GameRulesInferface& Rules() const { return *m_pRules; }
    void SetRules(std::unique_ptr<GameRulesInferface> rules);

    template <class Owner>
    Owner& Get()
    {
        std::unique_ptr<LevelOwner>& owner = m_mapOwners[typeid(Owner)];
        if (!owner)
            owner = std::make_unique<Owner>(*this);
        return static_cast<Owner&>(*owner);
    }

private:
    engine::Node& m_Layer;
    CGameRunningDataMgr& m_Board;
    std::unique_ptr<const StageInfo> m_pStage;
    LevelState m_State;
    std::map<std::type_index, std::unique_ptr<LevelOwner>> m_mapOwners;
    std::unique_ptr<GameRulesInferface> m_pRules;
};
