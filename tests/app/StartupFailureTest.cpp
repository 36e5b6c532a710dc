/*
 * Checks that a game which fails to start, or fails to save when it quits, tells the player in a
 * window, and that the same text reaches standard error. The fixture swaps the real message box
 * for a list of strings, and the window title acts as the switch: while it is empty, failures are
 * only logged. Whole launches run on the test's own thread, where PlayInWindow blocks, so helper
 * threads push the quit event that ends them.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "core/state/Session.h"
#include "engine/app/FailureWindow.h"
#include "engine/services/Files.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/Services.h"
#include "support/LoggedErrors.h"
#include "support/TempFolder.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Stands in for SDL's message box, and puts the failure window back as drive and the tests have it.
class StartupFailure : public testing::Test {
protected:
    StartupFailure()
    {
        // The callback captures this and writes to the fixture's list, so it must be taken out
        // again before the fixture dies.
        engine::SetMessageWindow(
            [this](const std::string& title, const std::string& text) { shown.push_back(title + ": " + text); });
    }

    ~StartupFailure() override
    {
        // Both settings are global to the process. A title left behind would make later tests open
        // windows, and a callback left behind would write into a destroyed list.
        engine::SetFailureWindowTitle("");
        engine::SetMessageWindow(nullptr);
    }

    std::vector<std::string> shown;
};

TEST_F(StartupFailure, OnlyThePlayersProgramShowsAFailureInAWindow)
{
    const LoggedErrors errors;
    // No title is set yet, so this first report is logged but not shown. The same call after the
    // title is set does both, which is why the log ends up with two lines and the window with one.
    engine::ReportFailure("The progress cannot be saved.");
    EXPECT_THAT(shown, IsEmpty()) << "as in drive";
    engine::SetFailureWindowTitle("Glimmix");
    engine::ReportFailure("The progress cannot be saved.");
    EXPECT_THAT(shown, ElementsAre("Glimmix: The progress cannot be saved."));
    EXPECT_THAT(errors.lines, ElementsAre("The progress cannot be saved.", "The progress cannot be saved."));
}

TEST_F(StartupFailure, ALongFailureIsBrokenIntoLinesThatFitAScreen)
{
    engine::SetFailureWindowTitle("Glimmix");
    // The path is 127 characters without a space, longer than a line should be, yet it must stay
    // in one piece. The break comes at the first space after it. The next line breaks after 92
    // characters, before "explicitly", which would have made it 103. The newline already in the
    // text is kept.
    const std::string path = "/home/player/" + std::string(100, 'x') + "/settings.toml";
    engine::ShowFailure(path +
                        ", line 1: Error while parsing string: unescaped control characters other than TAB (U+0009) "
                        "are explicitly prohibited\nThe game cannot start.");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              "Glimmix: " + path +
                  ",\nline 1: Error while parsing string: unescaped control characters other than TAB (U+0009) "
                  "are\nexplicitly prohibited\nThe game cannot start.");
}

// Undoes the window's line breaks for comparison. This works because a break takes the place of a
// space, so no character is added or lost.
std::string OnOneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

/// Closes the window of a game that starts after all, so that the test fails rather than hangs.
class CloseInTenSeconds {
public:
    // The thread waits for a stop request or for ten seconds, whichever comes first. Destroying
    // the jthread requests the stop and joins, so a launch that fails promptly costs no waiting.
    CloseInTenSeconds()
        : m_thread([](const std::stop_token& stop) {
              // Nothing else takes this mutex; the condition variable merely needs a lock to wait
              // on. The predicate is constantly false, so spurious wake-ups do not end the wait.
              std::mutex mutex;
              std::unique_lock lock(mutex);
              std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(10), [] { return false; });
              if (!stop.stop_requested()) {
                  SDL_Event quit{.type = SDL_QUIT};
                  SDL_PushEvent(&quit);
              }
          })
    {
    }

private:
    std::jthread m_thread;
};

/// A launch that cannot start. Set up in the home folder, with the options to change; answers what it holds open.
struct Failure {
    const char* name;
    // What it returns is kept alive during the launch and released after it. Null means that the
    // failure needs nothing held open.
    std::function<std::shared_ptr<void>(GameOptions&)> setUp;
    const char* reason;
};

const Failure kFailures[] = {
    {"bad settings",
     [](GameOptions& options) {
         engine::WriteFile(options.home / Game::kSettingsFile, "chanel = 'zelu'");
         return nullptr;
     },
     "no setting called chanel"},
    {"settings that are a folder",
     [](GameOptions& options) {
         fs::create_directories(options.home / Game::kSettingsFile);
         return nullptr;
     },
     "is a folder"},
    {"a home that is a file",
     [](GameOptions& options) {
         // The file has to be written before home is redirected to it, since its own path is built
         // from the old home.
         engine::WriteFile(options.home / "file", "");
         options.home /= "file";
         return nullptr;
     },
     "is a file, not a folder"},
    {"another copy running",
     [](GameOptions& options) { return std::shared_ptr<void>(engine::OpenStore(options.home / Game::kSaveFile)); },
     "Another copy of the game"},
    {"missing configuration",
     [](GameOptions& options) {
         // Nothing creates this folder, so the resources path leads nowhere.
         options.resources = options.home / "nothing";
         return nullptr;
     },
     "cannot start without its configuration"},
    {"damaged configuration in the level editor",
     [](GameOptions& options) {
         options.overlay = options.home / "overlay";
         engine::WriteFile(options.overlay / "config/Rule_Normal.xml", "not packed");
         options.mode = RunModeLevelEditor;
         return nullptr;
     },
     "config/Rule_Normal.xml: the file is damaged"},
};

TEST_F(StartupFailure, EachFailedLaunchShowsWhatStandardErrorSaysButOnlyInThePlayersProgram)
{
    for (const bool player : {true, false}) {
        engine::SetFailureWindowTitle(player ? "Glimmix" : "");
        for (const Failure& failure : kFailures) {
            // Each failure gets a new home, so the files of one set-up cannot cause the next
            // failure. It is declared before the held object, which is therefore released first,
            // while the folder still exists.
            const TempFolder home;
            GameOptions options{.home = home.Path(), .resources = GLIMMIX_RESOURCES_DIR, .headless = true};
            const std::shared_ptr<void> held = failure.setUp(options);
            // The fixture's list lives through the whole loop; without this, the count of one
            // window below would hold only for the first failure.
            shown.clear();
            const LoggedErrors errors;
            {
                const CloseInTenSeconds closer;
                EXPECT_EQ(Game::PlayInWindow(std::make_unique<Game>(options)), EXIT_FAILURE) << failure.name;
            }
            // Joins the logged lines with newlines, as a failure may log several while the window
            // shows them as one text.
            std::string lines;
            for (const std::string& line : errors.lines)
                lines += (lines.empty() ? "" : "\n") + line;
            EXPECT_THAT(lines, HasSubstr(failure.reason)) << failure.name;
            if (player) {
                // Asserted rather than expected, because the next check reads the first element.
                ASSERT_EQ(shown.size(), 1u) << failure.name;
                // The window breaks a long line where it must.
                EXPECT_EQ(OnOneLine(shown[0]), OnOneLine("Glimmix: " + lines)) << failure.name;
            } else
                EXPECT_THAT(shown, IsEmpty()) << failure.name;
        }
    }
}

/// A disk on which no write ever succeeds. Tells whether the save is still open.
class FullDisk : public engine::KeyValueStore {
public:
    // The flag belongs to the caller and must outlive the store. It is true exactly as long as the
    // store exists, which lets a test see when the game lets go of its save.
    explicit FullDisk(bool& open) : m_bOpen(open) { m_bOpen = true; }
    // A copy's destructor would clear the flag while the original was still open.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() override { m_bOpen = false; }

private:
    std::optional<engine::WriteFailure> Persist(const Keys& /*changed*/, bool /*durable*/) override
    {
        return engine::WriteFailure{.diskFull = true, .reason = "database or disk is full"};
    }

    bool& m_bOpen;
};

/// Closes the game's window once it has one, as a player does.
class QuitOnceStarted {
public:
    QuitOnceStarted()
        : m_thread([](const std::stop_token& stop) {
              // Polls until SDL's video is up, because an event pushed before SDL has its queue
              // would be lost. If the launch fails earlier, the stop request ends the loop after
              // at most one more sleep.
              while (!stop.stop_requested() && SDL_WasInit(SDL_INIT_VIDEO) == 0) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
              if (!stop.stop_requested()) {
                  SDL_Event quit{.type = SDL_QUIT};
                  SDL_PushEvent(&quit);
              }
          })
    {
    }
    QuitOnceStarted(const QuitOnceStarted&) = delete;
    QuitOnceStarted& operator=(const QuitOnceStarted&) = delete;
    ~QuitOnceStarted() { m_thread.request_stop(); }

private:
    std::jthread m_thread;
};

TEST_F(StartupFailure, AQuitThatCannotSaveSaysSoInAWindowOnceItHasStoppedTryingAndClosedTheSave)
{
    engine::SetFailureWindowTitle("Glimmix");
    bool saveOpen = false;
    // Starts as true, so the test also fails if no window is ever shown.
    bool openWhenShown = true;
    // Replaces the fixture's callback with one that also notes whether the store was still open at
    // the moment of showing.
    engine::SetMessageWindow([&](const std::string& title, const std::string& text) {
        shown.push_back(title + ": " + text);
        openWhenShown = saveOpen;
    });
    const TempFolder home;
    auto game =
        std::make_unique<Game>(GameOptions{.home = home.Path(), .resources = GLIMMIX_RESOURCES_DIR, .headless = true});
    // Constructing the store sets saveOpen to true; from here only its destruction clears it.
    game->GetServices().SetStore(std::make_unique<FullDisk>(saveOpen));
    const LoggedErrors errors;
    {
        // Must start before PlayInWindow, which does not return until the window is closed.
        const QuitOnceStarted quit;
        EXPECT_EQ(Game::PlayInWindow(std::move(game)), EXIT_FAILURE);
    }
    EXPECT_THAT(shown, ElementsAre(AllOf(testing::StartsWith("Glimmix: Progress since the last save is lost"),
                                         HasSubstr((home / Game::kSaveFile).string()))));
    EXPECT_FALSE(openWhenShown);
}

} // namespace
