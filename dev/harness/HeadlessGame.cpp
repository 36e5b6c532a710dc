/*
 * Owns one game at a time and drives it frame by frame under a manual clock. The constructor
 * settles folders and options, then Stop builds a game that stands ready and Launch starts it.
 * Waits, taps and drags are all made of Step, which moves the clock and then the director. A crash
 * is imitated by a snapshot of the home folder's files, which is written back once the old game
 * has closed and dropped at the next launch.
 */
#include "harness/HeadlessGame.h"

#include "engine/app/Director.h"
#include "engine/services/Files.h"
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
    // To the nearest frame: at sixty a second, 0.05 gives 3, and less than half a frame gives
    // none.
    return std::lround(seconds * engine::kStepsPerSecond);
}

fs::path MakeTemporaryFolder()
{
    std::string pattern = fs::temp_directory_path() / "glimmix-home-XXXXXX";
    // Replaces the X's within the string itself, so pattern then names the new folder.
    if (!mkdtemp(pattern.data()))
        throw fs::filesystem_error("cannot make a home folder", pattern, {errno, std::generic_category()});
    return pattern;
}

fs::path ResourcesOfThisBuild()
{
    // Two levels up from the program: build/bin/tool looks in build/resources.
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "resources";
}

using FolderContents = std::map<fs::path, std::string>;

FolderContents ReadFolder(const fs::path& folder)
{
    FolderContents contents;
    // Not recursive: subfolders, such as the overlay, are neither recorded here nor touched by
    // PutBack.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            contents.emplace(entry.path(), engine::ReadFile(entry.path()).value_or(""));
    return contents;
}

/// Gives the first file that it could not write back.
std::optional<fs::path> PutBack(const fs::path& folder, const FolderContents& contents)
{
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.is_regular_file() && !contents.contains(entry.path()))
            fs::remove(entry.path(), ignored);
    for (const auto& [path, bytes] : contents)
        if (!engine::WriteFile(path, bytes))
            return path;
    return std::nullopt;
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
    // Relative paths are resolved here, before the working directory changes below. m_bOwnsHome
    // was set earlier, as home is never empty from here on.
    m_options.home = m_bOwnsHome ? MakeTemporaryFolder() : fs::absolute(m_options.home);
    m_options.resources = m_options.resources.empty() ? ResourcesOfThisBuild() : fs::absolute(m_options.resources);
    m_options.overlay = OverlayFolder();
    m_options.clock = &m_clock;
    m_options.headless = true;
    m_options.developer = true;
    fs::create_directories(m_options.home);
    fs::current_path(m_options.home);
    // There is no game to end yet; this builds the first one.
    Stop();
    if (m_options.offline)
        m_outside.SetLink(backend::Link::Offline);
}

HeadlessGame::~HeadlessGame()
{
    // The game goes first, since closing it may still write to the files that are put back next.
    m_pGame.reset();
    if (m_crashLeft)
        PutBack(m_options.home, *m_crashLeft);
    std::error_code ignored;
    fs::current_path(m_pathStartedIn, ignored);
    if (m_bOwnsHome)
        fs::remove_all(m_options.home, ignored);
}

bool HeadlessGame::Launch()
{
    // From here on, what the game writes counts again, so the snapshot must not be put back over
    // it.
    m_crashLeft.reset();
    m_bLaunched = m_pGame->Launch();
    m_bLaunchFailed = !m_bLaunched;
    Step();
    return m_bLaunched;
}

void HeadlessGame::Crash()
{
    // Taken while the game is still open; Stop closes it, which changes the files.
    m_crashLeft = ReadFolder(m_options.home);
    Stop();
}

void HeadlessGame::Stop(const std::function<void()>& meanwhile)
{
    // Closing the save folds its log into it, which a killed game never does.
    m_pGame.reset();
    if (m_crashLeft)
        if (const std::optional<fs::path> file = PutBack(m_options.home, *m_crashLeft))
            throw fs::filesystem_error("cannot put back what the crash left", *file,
                                       std::make_error_code(std::errc::io_error));
    if (meanwhile)
        meanwhile();
    // Read again to take in what meanwhile changed; otherwise the next PutBack would undo it.
    if (m_crashLeft)
        m_crashLeft = ReadFolder(m_options.home);
    m_bLaunched = m_bLaunchFailed = m_bInBackground = false;
    m_pGame = std::make_unique<Game>(m_options);
    m_outside.Attach(*m_pGame);
    // The game can come out offline though the options given to it did not ask for that; the link
    // then has to follow.
    const bool modeIsOffline = m_pGame->GetOptions().offline && !m_options.offline;
    if (modeIsOffline)
        m_outside.SetLink(backend::Link::Offline);
}

std::optional<int> HeadlessGame::ExitStatus() const
{
    // A failed launch leaves m_bLaunched false, so it needs its own flag to be told from a game
    // not launched yet, which has no status.
    if (m_bLaunchFailed)
        return EXIT_FAILURE;
    return m_bLaunched ? engine::Director::Current().ExitStatus() : std::nullopt;
}

void HeadlessGame::Step()
{
    // Frames and time count even when no game runs or it is in the background, so waits still come
    // to an end.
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
    // The condition is looked at before the first step and again after the last: 0.1 seconds allow
    // 6 steps and 7 looks, and 0 seconds a single look.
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
    // Press and release each get a frame of their own.
    Step();
    Input().TouchUp(point);
    Step();
}

void HeadlessGame::Drag(engine::Vec2 from, engine::Vec2 to, double seconds)
{
    Input().TouchDown(from);
    Step();
    // At least one move, however short the time. With 0.05 seconds there are 3, at a third, two
    // thirds and the whole way, and 5 frames with press and release.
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
    // Asking for the state it is already in does nothing, so the game is not told twice.
    if (std::exchange(m_bInBackground, inBackground) == inBackground)
        return;
    if (inBackground)
        m_pGame->EnterBackground();
    else
        m_pGame->EnterForeground();
}

} // namespace dev
