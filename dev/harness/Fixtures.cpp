/*
 * Turns the level files of one folder into playable stages. A file is found by its stem, and only
 * its first scene counts. Entering one overwrites the config manager's entry for a stage and then
 * makes the ordinary level scene.
 */
#include "harness/Fixtures.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/LevelFile.h"
#include "engine/services/Files.h"
#include "harness/PlayerSetup.h"
#include "level/GameLayer.h"

#include <algorithm>

namespace dev {

std::vector<std::string> FixtureNames()
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(GLIMMIX_FIXTURE_LEVELS))
        names.push_back(file.path().stem());
    // A directory is listed in no fixed order.
    std::ranges::sort(names);
    return names;
}

namespace {

/// Its one scene, by the scene's id.
std::optional<std::pair<int, StageInfo>> ReadFixtureScene(const std::string& name)
{
    const auto text = engine::ReadFile(std::filesystem::path(GLIMMIX_FIXTURE_LEVELS) / (name + ".xml"));
    const auto levels = text ? ParseLevels(*text) : std::nullopt;
    if (!levels || levels->empty())
        return std::nullopt;
    return *levels->begin();
}

} // namespace

std::optional<StageInfo> ReadFixture(const std::string& name)
{
    const auto scene = ReadFixtureScene(name);
    return scene ? std::optional(scene->second) : std::nullopt;
}

int FixtureStage(const std::string& name)
{
    const auto scene = ReadFixtureScene(name);
    // Ids below the default are raised to it: 1 gives 3, 12 stays 12, and a file that cannot be
    // read gives 3.
    return std::max(scene ? scene->first : kFixtureStage, kFixtureStage);
}

void EnterFixture(const StageInfo& level, int stage)
{
    CConfigFileMgr::instance()->getStageDatas()[stage] = level;
    CConfigFileMgr::instance()->getGuideInfo().erase(stage);
    SetReachStage(stage);
    // The scene is created within this call, so the changes above have to come before it.
    engine::ReplaceScene(GameLayer::createScene());
}

} // namespace dev
