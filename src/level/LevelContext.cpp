/*
 * Ties one attempt to its layer and the shared board data, with its own copy of the stage record.
 */
#include "level/LevelContext.h"

#include "base/CGameRunningDataMgr.h"
#include "data/records/StageInfo.h"
#include "level/LevelOwner.h"
#include "rules/GameRulesInferface.h"

LevelContext::LevelContext(engine::Node& layer, const StageInfo& stage)
    : m_Layer(layer), m_Board(*CGameRunningDataMgr::instance()), m_pStage(std::make_unique<StageInfo>(stage))
{
}

LevelContext::~LevelContext() = default;

// Replaces and destroys any earlier rules, so references taken from Rules() before the call must
// not be kept.
void LevelContext::SetRules(std::unique_ptr<GameRulesInferface> rules)
{
    m_pRules = std::move(rules);
}
