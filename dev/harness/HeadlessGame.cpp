#include "harness/HeadlessGame.h"

#include "engine/app/Director.h"
#include "engine/services/Services.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace dev {
namespace {

namespace fs = std::filesystem;

// Rounded up, so that sixty frames are never short of a second.
constexpr engine::Clock::Duration kFrameTime{1'000'000'000 / engine::kStepsPerSecond + 1};

long FramesIn(double seconds)
{
    return std::lround(seconds * engine::kStepsPerSecond);
}

fs::path MakeTemporaryFolder()
{
    std::string pattern = fs::temp_directory_path() / "glimmix-home-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw fs::filesystem_error("cannot make a home folder", pattern, {errno, std::generic_category()});
    return pattern;
}

fs::path ResourcesOfThisBuild()
{
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "resources";
}

engine::Input& Input()
{
    return engine::Director::Current().GetInput();
}

} // namespace

HeadlessGame::HeadlessGame(GameOptions options)
    : m_options(std::move(options)), m_bOwnsHome(m_options.home.empty()),
      m_listener([this](engine::LogLevel level, const std::string& text) {
          if (level == engine::LogLevel::Error && m_bCollectsErrors)
              m_vecErrors.push_back(text);
      })
{
    setenv("TZ", "UTC", 1);
    tzset();
    m_options.home = m_bOwnsHome ? MakeTemporaryFolder() : fs::absolute(m_options.home);
    m_options.resources = m_options.resources.empty() ? ResourcesOfThisBuild() : fs::absolute(m_options.resources);
    m_options.overlay = OverlayFolder();
    m_options.clock = &m_clock;
    m_options.headless = true;
    fs::create_directories(m_options.home);
    fs::current_path(m_options.home);
    Stop();
    if (m_options.offline)
        m_outside.SetLink(backend::Link::Offline);
}

HeadlessGame::~HeadlessGame()
{
    m_pGame.reset();
    std::error_code ignored;
    fs::current_path(m_pathStartedIn, ignored);
    if (m_bOwnsHome)
        fs::remove_all(m_options.home, ignored);
}

bool HeadlessGame::Launch()
{
    m_bLaunched = m_pGame->Launch();
    m_bLaunchFailed = !m_bLaunched;
    Step();
    return m_bLaunched;
}

void HeadlessGame::Stop(const std::function<void()>& meanwhile)
{
    m_pGame.reset();
    if (meanwhile)
        meanwhile();
    m_bLaunched = m_bLaunchFailed = m_bInBackground = false;
    m_pGame = std::make_unique<Game>(m_options);
    m_outside.Attach(*m_pGame);
    const bool modeIsOffline = m_pGame->GetOptions().offline && !m_options.offline;
    if (modeIsOffline)
        m_outside.SetLink(backend::Link::Offline);
}

std::optional<int> HeadlessGame::ExitStatus() const
{
    if (m_bLaunchFailed)
        return EXIT_FAILURE;
    return m_bLaunched ? engine::Director::Current().ExitStatus() : std::nullopt;
}

void HeadlessGame::Step()
{
    ++m_nFrames;
    m_clock.Advance(kFrameTime);
    if (IsRunning() && !m_bInBackground)
        engine::Director::Current().Step();
}

void HeadlessGame::Wait(double seconds)
{
    for (long frames = FramesIn(seconds); frames > 0; --frames)
        Step();
}

bool HeadlessGame::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    for (long frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0 || !IsRunning())
            return false;
        Step();
    }
    return true;
}

void HeadlessGame::Tap(engine::Vec2 point)
{
    Input().TouchDown(point);
    Step();
    Input().TouchUp(point);
    Step();
}

void HeadlessGame::Drag(engine::Vec2 from, engine::Vec2 to, double seconds)
{
    Input().TouchDown(from);
    Step();
    const long moves = std::max(FramesIn(seconds), 1L);
    for (long move = 1; move <= moves; ++move) {
        Input().TouchMove(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
        Step();
    }
    Input().TouchUp(to);
    Step();
}

void HeadlessGame::PressBack()
{
    Input().PressKey(engine::Key::Back);
    Step();
}

void HeadlessGame::SetInBackground(bool inBackground)
{
    if (std::exchange(m_bInBackground, inBackground) == inBackground)
        return;
    if (inBackground)
        m_pGame->EnterBackground();
    else
        m_pGame->EnterForeground();
}

} // namespace dev
