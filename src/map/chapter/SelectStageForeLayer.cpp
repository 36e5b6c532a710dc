/*
 * Builds a scene around a cloud field that scrolls at twice the map's pace, and queues the flight
 * and line sounds for pre-loading.
 */
#include "map/chapter/SelectStageForeLayer.h"

#include <fmt/core.h>

#include "core/CAudioMgr.h"
#include "map/chapter/CloudField.h"
#include "map/chapter/MapLayout.h"
#include "ui/Screen.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;

Ref<Scene> SelectStageForeLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    p_sGameLayer = scene->Add<SelectStageForeLayer>();
    return scene;
}

bool SelectStageForeLayer::init()
{
    m_pScrollView = ui::Open<CloudField>(*this, 10, kNoTag, static_cast<float>(kPageHeight));
    return true;
}

void SelectStageForeLayer::SetOffset(float dy)
{
    // A map move of 5 scrolls the clouds by 10.
    m_pScrollView->ScrollBy(2 * dy);
}

void SelectStageForeLayer::ProcessTimeSheduler()
{
    constexpr int kLastSound = 20;
    for (int i = 0; i <= kLastSound; ++i)
        m_vecFlySounds.push_back(fmt::format("sound/fly{}.mp3", i));
    // Counts down, so line20 follows fly20 at index 21 and line0 closes the list at index 41, 42
    // names in all for one call.
    for (int i = kLastSound; i >= 0; --i)
        m_vecFlySounds.push_back(fmt::format("sound/line{}.mp3", i));
    for (const std::string& sound : m_vecFlySounds)
        CAudioMgr::instance()->preLoadEffect(sound);
}

void SelectStageForeLayer::PlayGoBackCallBack()
{
    routes::GoToLevel();
}
