#pragma once

#include "level/LevelOwner.h"

namespace engine {
class Armature;
}

/// The way from the empty layer to the first move.
class LevelStart : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Makes the rules, lays out the board and loads what play will need.
    void GameStartInit();
    /// Goes on from the loading animation, and sets the camera back for the fly-in.
    void AddLoadingCover();
    void DoAfterGameInit();
    void TopUiShowSheduler();

private:
    void PreloadSource();
    void WarmUpBlock(int type);
    void StartTimers();
    void SoundControlSheduler();
    void CameraControlSheduler();

    engine::Handle<engine::Armature> m_pLoadingArmature;
    engine::Handle<engine::Sprite> m_pCameraSprite; ///< Carries the camera, which goes when the top bar comes.
    engine::Handle<engine::Node> m_pCamera;
};
