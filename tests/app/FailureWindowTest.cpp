#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/services/Files.h"
#include "engine/services/KeyValueStore.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The failure window's title in the player's program.
constexpr const char* kFailureTitle = "Glimmix";
/// What each waits for takes well under a second here; this leaves room for a loaded machine or a sanitised build.
constexpr auto kPatience = 30s;

/// Checks `done` until it holds, and answers false if it still does not once patience runs out.
bool WaitFor(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

/// The processes of a group that still run, leaving out those that have ended and wait to be reaped.
int RunningProcessesIn(pid_t group)
{
    int count = 0;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ignored)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // The program's name, in brackets, may hold anything; the state, the parent and the group follow it.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        pid_t itsGroup = 0;
        if (fields >> state >> parent >> itsGroup && itsGroup == group && state != 'Z')
            ++count;
    }
    return count;
}

/// The windows on the test's display that bear the name `name`. xdotool's search by name misses a name stored as
/// UTF-8, as the message box stores it, so the name of every window is read instead.
int WindowsNamed(const std::string& name)
{
    int count = 0;
    if (std::FILE* pipe = popen("xdotool search --class '' getwindowname %@ 2>/dev/null", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, pipe))
            if (line == name + "\n")
                ++count;
        pclose(pipe);
    }
    return count;
}

/// The player's program, started as from a desktop menu and in a process group of its own, so that whatever it
/// starts can be found; whatever of it is left goes with this object.
class PlayersProgram {
public:
    PlayersProgram(const fs::path& home, const fs::path& resources, fs::path errors) : m_errors(std::move(errors))
    {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, m_errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Whatever the test runner ignores or blocks, the program meets the signals as a player's desktop sends them.
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : {SIGHUP, SIGINT, SIGTERM})
            sigaddset(&ending, signal);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setsigdefault(&attributes, &ending);
        posix_spawnattr_setsigmask(&attributes, &none);

        std::string program = GLIMMIX_PROGRAM;
        std::string homeOption = "--home=" + home.string();
        std::string resourcesOption = "--resources=" + resources.string();
        char* arguments[] = {program.data(), homeOption.data(), resourcesOption.data(), nullptr};
        m_bStarted = posix_spawn(&m_process, program.c_str(), &files, &attributes, arguments, environ) == 0;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
    }

    ~PlayersProgram()
    {
        if (m_bStarted && RunningProcessesIn(m_process) > 0)
            kill(-m_process, SIGKILL);
        WaitFor([this] { return HasGone(); });
    }

    PlayersProgram(const PlayersProgram&) = delete;
    PlayersProgram& operator=(const PlayersProgram&) = delete;

    bool HasStarted() const { return m_bStarted; }
    pid_t Process() const { return m_process; }
    std::string Errors() const { return engine::ReadFile(m_errors).value_or(""); }

    /// The program runs on, and has started another process: the one that draws its failure window.
    bool HasAWindowProcess() const { return RunningProcessesIn(m_process) > 1; }

    /// No process of it is left, and it has been reaped. Those that its end left behind are the test's to reap. A
    /// process of several threads shows as ended before it can be reaped, so that ending alone is not yet gone.
    bool HasGone()
    {
        int status = 0;
        for (pid_t ended = 0; (ended = waitpid(-m_process, &status, WNOHANG)) > 0;) {
            if (ended == m_process)
                m_status = status;
        }
        return RunningProcessesIn(m_process) == 0 && m_status.has_value();
    }

    /// Whether it has the file `file` open.
    bool HasOpen(const fs::path& file) const
    {
        std::error_code ignored;
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path("/proc") / std::to_string(m_process) / "fd", ignored))
            if (fs::equivalent(entry.path(), file, ignored))
                return true;
        return false;
    }

    /// Whether one of its threads bears a name that begins with `name`.
    bool HasAThread(const std::string& name) const
    {
        std::error_code ignored;
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path("/proc") / std::to_string(m_process) / "task", ignored)) {
            std::ifstream comm(entry.path() / "comm");
            std::string itsName;
            if (std::getline(comm, itsName) && itsName.starts_with(name))
                return true;
        }
        return false;
    }

    /// Stops it and answers whether it had stopped before `moment` had passed; it is left stopped either way.
    bool StopsBefore(const std::function<bool()>& moment) const
    {
        return WaitFor(moment) && kill(m_process, SIGSTOP) == 0 && WaitFor([this] { return IsStopped(); }) && moment();
    }

    /// Once it has gone.
    std::optional<int> Status() const { return m_status; }

private:
    bool IsStopped() const
    {
        std::ifstream stat(fs::path("/proc") / std::to_string(m_process) / "stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t end = line.rfind(')');
        return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'T';
    }

    fs::path m_errors;
    pid_t m_process = 0;
    bool m_bStarted = false;
    std::optional<int> m_status;
};

/// When the program is sent the signal.
enum class Moment {
    /// Its failure window is up, and waits for the player.
    WindowShown,
    /// Its failure window has yet to show. A refused copy is waiting for the other copy, with its audio device open;
    /// a launch without configuration still holds the save, which it lets go of before its window shows.
    BeforeTheWindow,
};

struct Ending {
    const char* name;
    /// Another copy holds the save, so that this one is refused.
    bool refused;
    int signal;
    Moment moment = Moment::WindowShown;
};

const Ending kEndings[] = {
    {"no configuration, ended by SIGTERM", false, SIGTERM},
    {"no configuration, ended by SIGINT", false, SIGINT},
    {"no configuration, ended by SIGHUP", false, SIGHUP},
    {"no configuration, ended by SIGKILL", false, SIGKILL},
    {"a refused copy, ended by SIGTERM", true, SIGTERM},
    {"no configuration, ended by SIGTERM before its window shows", false, SIGTERM, Moment::BeforeTheWindow},
    {"a refused copy, ended by SIGTERM while it waits for the other copy", true, SIGTERM, Moment::BeforeTheWindow},
    {"a refused copy, ended by SIGINT while it waits for the other copy", true, SIGINT, Moment::BeforeTheWindow},
};

/// The thread of SDL's that plays the sound.
constexpr const char* kAudioThread = "SDLAudio";
/// A program caught at a moment can still have passed it in the time that it takes to stop it, so it is tried again.
constexpr int kAttemptsAtAMoment = 5;

TEST(FailureWindow, AFailedLaunchLetsTheSaveGoBeforeItsWindowShowsAndTheWindowGoesWithTheGame)
{
    // What the program leaves behind comes to the test, which reaps it, rather than to the system.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const VirtualDisplay display;
    ASSERT_TRUE(display.HasStarted());
    const ScopedVariable name("DISPLAY", display.Name().c_str());
    const ScopedVariable video("SDL_VIDEODRIVER", "x11");
    const ScopedVariable audio("SDL_AUDIODRIVER", "dummy");

    for (const Ending& ending : kEndings) {
        const TempFolder home;
        // Without its configuration a launch fails after it has opened the save.
        const fs::path resources = home / "nothing";
        const fs::path save = home / Game::kSaveFile;
        const std::unique_ptr<engine::KeyValueStore> otherCopy = ending.refused ? engine::OpenStore(save) : nullptr;
        std::optional<PlayersProgram> first;

        if (ending.moment == Moment::BeforeTheWindow) {
            bool caught = false;
            for (int attempt = 0; attempt < kAttemptsAtAMoment && !caught; ++attempt) {
                first.emplace(home.Path(), resources, home / "first.txt");
                ASSERT_TRUE(first->HasStarted());
                caught = first->StopsBefore([&] {
                    return ending.refused ? first->HasAThread(kAudioThread) &&
                                                first->Errors().find("Another copy") == std::string::npos
                                          : first->HasOpen(save);
                });
            }
            ASSERT_TRUE(caught) << ending.name << ": it was never stopped before its window";
            // The signal waits for the program to go on.
            kill(first->Process(), ending.signal);
            kill(first->Process(), SIGCONT);
        } else {
            first.emplace(home.Path(), resources, home / "first.txt");
            ASSERT_TRUE(first->HasStarted());
            ASSERT_TRUE(WaitFor([&] { return first->HasAWindowProcess() && WindowsNamed(kFailureTitle) == 1; }))
                << ending.name << ": " << first->Errors();

            if (!ending.refused) {
                PlayersProgram second(home.Path(), resources, home / "second.txt");
                ASSERT_TRUE(WaitFor([&] { return second.HasAWindowProcess() && WindowsNamed(kFailureTitle) == 2; }))
                    << ending.name << ": " << second.Errors();
                EXPECT_THAT(second.Errors(),
                            AllOf(HasSubstr("cannot start without its configuration"), Not(HasSubstr("Another copy"))))
                    << ending.name;
            }
            kill(first->Process(), ending.signal);
        }

        EXPECT_TRUE(WaitFor([&] { return first->HasGone() && WindowsNamed(kFailureTitle) == 0; }))
            << ending.name << ": " << RunningProcessesIn(first->Process()) << " processes and "
            << WindowsNamed(kFailureTitle) << " windows are left";
        const std::optional<int> status = first->Status();
        EXPECT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == ending.signal) << ending.name;
    }
}

} // namespace
