/*
 * Brings a level from its loading cover to running play. GameStartInit sets up the board and warms
 * up sounds and effects, and AddLoadingCover puts up the cover and a second camera that stands
 * back from the level. DoAfterGameInit flies that camera in, and a second later TopUiShowSheduler
 * adds the controls, returns the layer to the default camera and starts the repeating timers. The
 * camera handle links these steps: where it is empty, the camera work is skipped and the rest goes
 * on.
 */
#include "level/flow/LevelStart.h"

#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/scene/Camera.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/BoardSetup.h"
#include "level/board/DropControl.h"
#include "level/board/DropView.h"
#include "level/board/ElementSprites.h"
#include "level/board/GameBgLayer.h"
#include "level/board/obstacles/LuckySacks.h"
#include "level/erase/SpecialQueue.h"
#include "level/flow/FlyingOffers.h"
#include "level/flow/LoadingLayer.h"
#include "level/flow/SettingsRow.h"
#include "level/flow/TargetBoard.h"
#include "level/flow/TopBar.h"
#include "ui/Animations.h"

#include <fmt/core.h>

#include <set>

using namespace engine;

namespace {

constexpr float kFlyInDistance = 240;
constexpr float kFlyInSeconds = 1;
// Effects played here load without being seen.
constexpr Vec2 kOffScreen{-1000, -1000};

/// The cover is drawn by the camera that has been set back, so it starts larger than the screen.
float CoverScale()
{
    const Size window = WindowSize();
    // A window 1.5 times as high as wide gives 1.29, and a taller one slightly less: a ratio of
    // 2.2 gives 0.7 / -7 + 1.29 = 1.19.
    return (window.height / window.width - 1.5f) / -7 + 1.29f;
}

} // namespace

void LevelStart::GameStartInit()
{
    Get<BoardSetup>().InitController();
    Get<BoardSetup>().BoxesInit();
    Get<ElementSprites>().GameInit();
    Get<LuckySacks>().InitLuckySpecialItemsArray();
    // Comes last because it reads the board's cells, and warms up only the blocks that they hold
    // at this moment.
    PreloadSource();
}

void LevelStart::PreloadSource()
{
    CAudioMgr& audio = *CAudioMgr::instance();
    audio.preLoadEffect("sound/New/Gemstone_PixieGem_blast.mp3");
    audio.preLoadEffect("sound/LevelClear.mp3");
    for (int number = 1; number <= 20; ++number)
        audio.preLoadEffect(fmt::format("sound/fly{}.mp3", number));
    audio.preLoadEffect("sound/GenerateSpecial.mp3");

    for (const char* animation : {"GameLayer/actions/GemElementCreate.ExportJson",
                                  "GameLayer/actions/dh_ziti.ExportJson", "GameLayer/actions/Word.ExportJson"}) {
        ui::PlayOnce(Layer(), animation, 0, kOffScreen, kZEffect);
        ui::PrepareAnimation(animation);
    }
    // Blasts pick these effects' movements by colour and kind, so any of them may be first seen in a busy frame, and
    // decoding its pictures then would hold that frame up.
    for (const char* animation :
         {"GameLayer/actions/Element_Disappear.ExportJson", "GameLayer/actions/SpecialEle_Bomb_Detonator.ExportJson"})
        ui::PrepareAnimation(animation);

    // A set, so that a type found in many cells is warmed up once. Both the slot's own block and
    // the layers stacked on it count, as each may break during play.
    std::set<int> blockTypes;
    for (const BlankDes& cell : Board().getBlankInfo()) {
        if (!cell.Exists())
            continue;
        blockTypes.insert(cell.m_nSlotBlockType);
        for (const SpecialElementDataDes& layer : cell.m_vecBlockStack)
            blockTypes.insert(layer.m_nType);
    }
    // Cells without a block have put None into the set, and it has nothing to warm up.
    blockTypes.erase(BlockType::None);
    for (const int type : blockTypes)
        WarmUpBlock(type);
}

// Runs the effects of a block's break once off screen and loads its sound, so that the first real
// break need not wait for them. Actions of other types are passed over.
void LevelStart::WarmUpBlock(int type)
{
    const SourceDes& source = CConfigFileMgr::instance()->getSourceInfoByID(type);
    if (!source.BreakSound.empty())
        CAudioMgr::instance()->preLoadEffect(source.BreakSound);
    for (const BlockActionDes& action : source.BreakActions) {
        if (action.Type == BlockActionParticles)
            Layer().Add<Particles>(action.Plist).RemoveWhenFinished().At(kOffScreen).Z(kZEffect);
        else if (action.Type == BlockActionArmature) {
            ui::PlayOnce(Layer(), action.ExportJson, action.PlayIndex, kOffScreen, kZEffect);
            ui::PrepareAnimation(action.ExportJson);
        }
    }
}

void LevelStart::AddLoadingCover()
{
    m_pLoadingArmature =
        ui::PlayOnce(Layer(), kLoadingAnimation, GameStatus().m_nLoadingAnimIndex + 1, WindowSize().Center(), kZEffect)
            .Scaled(CoverScale())
            .Run(Sequence(Delay(0.5f), ScaleBy(1, 0.8f)));

    m_pCameraSprite = Layer().Add<Sprite>(kPlaceholderPicture).Z(3);
    m_pCamera = m_pCameraSprite->Add<Camera>(kSecondCameraFlag);
    // Set back by the same distance that DoAfterGameInit later flies, so the camera ends at its
    // normal depth.
    m_pCamera->SetDepth(m_pCamera->Depth() + kFlyInDistance);
    CameraControlSheduler();
}

void LevelStart::CameraControlSheduler()
{
    // The check matters because SoundControlSheduler calls this at each beat: without it, the mask
    // would go back to the second camera after TopUiShowSheduler had removed that camera.
    if (m_pCamera)
        Layer().SetCameraMask(kSecondCameraFlag);
}

void LevelStart::DoAfterGameInit()
{
    if (m_pCamera)
        m_pCamera->Run(DepthBy(kFlyInSeconds, -kFlyInDistance));
    // Waits as long as the flight lasts, so the controls appear when the camera arrives. The wait
    // is the same without a camera.
    Layer().After(kFlyInSeconds, "TopUiShowSheduler", [this] { TopUiShowSheduler(); });
}

void LevelStart::TopUiShowSheduler()
{
    Get<TopBar>().AddTopUi();
    Get<SettingsRow>().ShowPauseBtn();
    Get<FlyingOffers>().ShowRedEnvelopBtn();
    if (m_pCamera) {
        m_pCamera.Remove();
        // The layer and the background must both return to the default camera, since the one that
        // drew them is gone.
        Layer().SetCameraMask(kDefaultCameraFlag);
        if (GameBgLayer::p_sGameLayer)
            GameBgLayer::p_sGameLayer->setMask(kDefaultCameraFlag);
    }
    // A target board that is already up is not opened again.
    if (!Layer().ChildByTag(kTagTargetBoard))
        Get<TargetBoard>().ShowStageTarget();
    // Started last, so no drop or queued special is driven by these timers before the controls are
    // in place.
    StartTimers();
}

void LevelStart::StartTimers()
{
    Node& layer = Layer();
    layer.Every(0.1f, "ItemUseCheckSheduler", [this] { Get<TopBar>().ItemUseCheckSheduler(); });
    layer.Every(0.1f, "DropControlSheduler", [this] { Get<DropControl>().DropControlSheduler(); });
    layer.Every(0.2f, "SpecialEraseControlSheduler",
                [this](float seconds) { Get<SpecialQueue>().SpecialEraseControlSheduler(seconds); });
    layer.Every(0.15f, "SoundControlSheduler", [this] { SoundControlSheduler(); });
    // DropView is looked up once, when the timer is set, while the other timers look up their
    // objects at each beat.
    layer.Every(0.01f, "ElementMoveControlSheduler",
                [&drops = Get<DropView>()] { drops.ElementMoveControlSheduler(); });
}

void LevelStart::SoundControlSheduler()
{
    // Whatever lowers these flags, they are up again within about 0.15 seconds, which limits how
    // often sounds that wait for them can play.
    State().m_bDropSoundReady = true;
    State().m_bBreakSoundReady = true;
    CameraControlSheduler();
}
