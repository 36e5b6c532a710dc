#pragma once

#include "engine/resources/Picture.h"
#include "engine/scene/Scene.h"
#include "ui/routes/LevelRoutes.h"

#include <string>
#include <vector>

namespace engine {
class Armature;
}
namespace net {
class Reply;
}

inline constexpr const char* kLoadingAnimation = "Loading/GirlFlying.ExportJson";

/// Covers the screen on the way into a level, back to the map, or from one garden to another.
/// The game state's loading type says which; set it before the layer is made.
class LoadingLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    /// The effects that are loaded on the way to this stage.
    static std::vector<std::string> PreloadList(int stage);

    bool init() override;
    void SetJumpFlag(routes::LoadingTarget target) { m_nJumpFlag = target; }
    void SetFreeVisitFromTag(routes::VisitPayment payment) { m_nFreeVisitFromTag = payment; }

    /// Lets a picture of the screen being left float away.
    void SetShowTexture(engine::Picture picture);
    /// Uncovers the screen again, and goes.
    void SetDispearMode();
    void DelayErasePreSceneTimeSheduler();
    /// Leaves for the destination without loading anything.
    void LoadingTimeSheduler();
    /// Builds the level in the running scene instead of a new one.
    void DelayBackCallBack();

private:
    enum class TimeCheck { Failed = -1, Passed = 0, Waiting = 2 };

    void PlayAnimation(const char* exportPath, int movement, engine::Callback<> then);
    void LoadLevelOrMap();
    void VisitFriend();
    void ProcessTimeSheduler();
    void PlayGoBackCallBack();
    void DoDailyRequestTime();
    void TimeCallBack(const net::Reply& reply);
    void LoadingRequestTimeSheduler();
    void DelayCheckNetTimeSheduler();
    void ShowNoNetwork();

    engine::Handle<engine::Armature> m_pAnimation;
    std::vector<std::string> m_vPreloadSounds;
    std::size_t m_nPreloadIndex = 0;
    routes::LoadingTarget m_nJumpFlag = routes::LoadingTarget::Level;
    TimeCheck m_nTimeCheckState = TimeCheck::Passed;
    routes::VisitPayment m_nFreeVisitFromTag = routes::VisitPayment::Free;
};
