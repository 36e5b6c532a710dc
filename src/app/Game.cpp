#include "app/Game.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "app/Folders.h"
#include "app/RunModes.h"
#include "app/SaveNotices.h"
#include "app/scenes/DataErrorShowLayer.h"
#include "base/CGameRunningDataMgr.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "data/CActionMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/app/Director.h"
#include "engine/app/FailureWindow.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "engine/store/Sqlite.h"
#include "platform/Settings.h"
#include "platform/StandIns.h"
#include "ui/dialogue/CatLayer.h"

namespace {

/// A shorter absence is not reported as a resume.
constexpr int kResumeAfterSeconds = 10;
/// How the analytics count unlimited lives.
constexpr int kUnlimitedLivesCode = Lives::kMaxLives + 1;
/// At the quit a save that cannot be written is tried again for about a second, in case room comes back.
constexpr int kQuitWriteAttempts = 10;
constexpr std::chrono::milliseconds kBetweenQuitWrites{100};

const RunModeInfo& CurrentRunMode()
{
    return FindRunMode(GameStatus().m_nRunMode);
}

void ReportPlace(FireBaseEvent event)
{
    const CGameStatusMgr& status = GameStatus();
    if (status.m_nStatPlace != StatPlaceNone)
        CJniCALLMgr::instance()->SendFireBaseEvent(event, status.m_nStatPlace, status.GetCurrentStage());
}

} // namespace

Game::Game(GameOptions options)
    : m_options(std::move(options)),
      m_pStartupListener(std::make_unique<engine::LogListener>([this](engine::LogLevel level, const std::string& text) {
          if (level == engine::LogLevel::Error)
              m_vecStartupErrors.push_back(text);
      })),
      m_random(m_options.seed)
{
    SetRandomSource(&m_random);
    m_pServices = std::make_unique<engine::Services>(engine::ServiceOptions{.resources = m_options.resources,
                                                                            .clock = m_options.clock,
                                                                            .store = {},
                                                                            .useAudioDevice = !m_options.headless});

    if (!m_options.overlay.empty())
        engine::GetFiles().AddOverlay(m_options.overlay);
    ReadEditorConfig();
    if (CurrentRunMode().sandboxed) {
        m_options.memoryStore = true;
        m_options.offline = true;
    }
    m_bReady = ReadSettings() && (m_options.memoryStore || OpenSave());
    StartStandIns();
}

Game::~Game()
{
    Close();
}

void Game::Close()
{
    if (std::exchange(m_bClosed, true))
        return;
    // Screens go first, while the managers that they use on the way out still exist.
    m_pServices->GetHttp().CancelAll();
    m_pOffscreenDirector.reset();
    // The back-end closes its file before the save is written for the last time: on a full disk, the room that its log
    // gives back may be what the save needs. Whatever the managers write on their way out is in that write too.
    m_pStandIns.reset();
    singletons::DestroyAll();
    m_bLostProgressAtQuit = !WriteSaveBeforeQuit();
    SetRandomSource(nullptr);
}

void Game::ReadEditorConfig()
{
    // Without the file the defaults stand, and they run the game.
    CConfigFileMgr::instance()->LoadEditotConfig();
    const EditorConfig& editor = CConfigFileMgr::instance()->Editor;

    CGameStatusMgr& status = GameStatus();
    status.GotoStage(editor.CurrentStage);
    status.m_nReachStage = status.m_nCurStage;
    status.m_nRunMode = m_options.mode.value_or(editor.UseEditor);
    status.m_bDeveloperRun = m_options.developer || status.m_nRunMode != RunModeGame;
    status.m_fSpeedTime = editor.SpeedTime.value_or(status.m_fSpeedTime);
}

bool Game::ReadSettings()
{
    try {
        Settings::instance()->Load(m_options.home / kSettingsFile);
        return true;
    } catch (const SettingsError& error) {
        engine::LogError("{}", error.what());
        return false;
    }
}

bool Game::OpenSave()
{
    // If the folder cannot be made, opening the store says so.
    std::error_code ignored;
    std::filesystem::create_directories(m_options.home, ignored);

    // The accounts are kept beside the save, and what stands in the place of their files stops the launch before the
    // save is opened. A home folder that is no folder is the save's to name.
    if (std::filesystem::is_directory(m_options.home, ignored) && !AccountsHaveTheirPlace())
        return false;
    std::unique_ptr<engine::KeyValueStore> store = engine::OpenStore(m_options.home / kSaveFile);
    if (!store)
        return false;
    m_pServices->SetStore(std::move(store));
    return true;
}

bool Game::AccountsHaveTheirPlace() const
{
    const std::filesystem::path file = m_options.home / platform::StandIns::kAccountsFile;
    const std::string problem = engine::sqlite::PlaceProblem(file, "the accounts file");
    if (!problem.empty())
        engine::LogError("Cannot open the accounts file {}: {}.", file.string(), problem);
    return problem.empty();
}

void Game::StartStandIns()
{
    // The accounts belong with the save: without the one, the other is left alone too.
    const bool keepsAccounts = m_bReady && !m_options.memoryStore;
    m_pStandIns =
        std::make_unique<platform::StandIns>(keepsAccounts ? m_options.home / platform::StandIns::kAccountsFile : "");
    if (m_options.offline)
        m_pStandIns->GoOffline();
}

bool Game::WriteSaveToDisk()
{
    m_pServices->GetStore().Flush();
    return m_pServices->GetStore().Commit();
}

bool Game::WriteSaveBeforeQuit()
{
    for (int attempt = 1; !WriteSaveToDisk(); ++attempt) {
        if (!m_pServices->GetStore().LosesChanges())
            return true;
        if (attempt == kQuitWriteAttempts) {
            engine::LogErrorOnce("{}", LostProgress());
            return false;
        }
        std::this_thread::sleep_for(kBetweenQuitWrites);
    }
    return true;
}

engine::Size Game::ChooseFrameSize() const
{
    if (m_options.frameSize)
        return {m_options.frameSize->width, m_options.frameSize->height};
    return WindowSizeFor(CurrentRunMode(), CConfigFileMgr::instance()->Editor);
}

engine::Director& Game::GetDirector()
{
    return engine::Director::Current();
}

int Game::PlayInWindow(std::unique_ptr<Game> game)
{
    const int status = game->RunInWindow();
    const std::string failure = game->StartupFailure();
    game->Close();
    const bool lost = game->m_bLostProgressAtQuit;
    const std::string loss = lost ? game->LostProgress() : "";
    game.reset();
    engine::ShowFailure(failure);
    engine::ShowFailure(loss);
    // A quit that loses progress has logged it once; it ends as a failure, however the play ended.
    return lost ? EXIT_FAILURE : status;
}

int Game::RunInWindow()
{
    const int status =
        m_bReady ? engine::RunInWindow(*this, {.title = CurrentRunMode().title, .frameSize = ChooseFrameSize()})
                 : EXIT_FAILURE;
    // Without a display or GL the launch is never reached.
    EndStartup();
    return status;
}

std::string Game::LostProgress() const
{
    return fmt::format("Progress since the last save is lost: the save file {} cannot be written.",
                       (m_options.home / kSaveFile).string());
}

bool Game::Launch()
{
    if (!engine::Director::Find())
        m_pOffscreenDirector = std::make_unique<engine::Director>(ChooseFrameSize());
    m_bLaunched = m_bReady && LoadAndStart();
    EndStartup();
    return m_bLaunched;
}

std::string Game::StartupFailure() const
{
    std::string lines;
    if (m_bLaunched || m_pStartupListener)
        return lines;
    for (const std::string& line : m_vecStartupErrors)
        lines += (lines.empty() ? "" : "\n") + line;
    return lines;
}

void Game::EndStartup()
{
    // The lines are read only once no other thread can add one.
    m_pStartupListener.reset();
}

bool Game::LoadAndStart()
{
    CatLayer::getInstance()->Conf_File();
    if (!CConfigFileMgr::instance()->LoadConfigFiles()) {
        engine::LogError("The game cannot start without its configuration in {}.", m_options.resources.string());
        return false;
    }
    CActionMgr::instance()->LoadDebriActionData();

    const engine::Size frame = GetDirector().FrameSize();
    CGameRunningDataMgr::instance()->InitWindowData(static_cast<int>(frame.width), static_cast<int>(frame.height),
                                                    GameStatus().m_nRunMode == RunModeLevelEditor);
    GameStatus().m_onDataError = DataErrorShowLayer::Raise;
    Folders::instance()->home = m_options.home;
    StartRunMode(CurrentRunMode());
    WatchTheSave();
    return true;
}

void Game::EnterBackground()
{
    CGameStatusMgr& status = GameStatus();
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    if (status.m_nUseUnlimitedHealth == 1)
        java.SendFireBaseEvent(FireBaseEventLives, LivesLeftUnlimited, kUnlimitedLivesCode);
    else
        java.SendFireBaseEvent(FireBaseEventPlayerState, 0, status.m_nHealth);
    java.SendFireBaseEvent(FireBaseEventLevelResult, LevelResultLeftApp, status.GetCurrentStage());
    ReportPlace(FireBaseEventBackground);

    CAudioMgr::instance()->PauseBgMusic();
    CAudioMgr::instance()->PauseAllEffects();
    status.m_nResumeGraceTime = GameTime();
    // An app in the background may be ended without another call.
    WriteSaveToDisk();
}

void Game::EnterForeground()
{
    ReportPlace(FireBaseEventForeground);
    CAudioMgr::instance()->ResumeBgMusic();
    CAudioMgr::instance()->ResumeAllEffects();

    if (SecondsSince(GameStatus().m_nResumeGraceTime) > kResumeAfterSeconds) {
        GameStatus().m_nResumeGraceTime = GameTime();
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventResumed);
    }
}

void Game::Exit()
{
    // A request keeps its screen alive, and no screen may outlive the director.
    m_pServices->GetHttp().CancelAll();
    // Written while the game is whole. Whether progress is lost is known only at the last write, once it is closed.
    WriteSaveToDisk();
}
