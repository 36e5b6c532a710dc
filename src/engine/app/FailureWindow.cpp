#include "engine/app/FailureWindow.h"

#include "engine/services/Log.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace engine {
namespace {

/// The process that draws the failure window, in that process and its children.
pid_t n_sWindowProcess = 0;

/// Has the kernel end this process when its parent goes, however the parent goes; and ends it at once if the parent
/// went before that was asked.
void GoWithParent(pid_t parent)
{
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        _exit(EXIT_FAILURE);
}

void ShowSdlMessageBoxHere(const std::string& title, const std::string& text)
{
    // Without a display this fails, and standard error has the text already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

/// SDL draws its message box in a process that it forks and waits for, which would stay on the screen if the game
/// were ended by a signal. So the box is shown from a child of the game's that goes when the game goes, and whatever
/// that child forks goes when it goes.
void ShowInSdlMessageBox(const std::string& title, const std::string& text)
{
    const pid_t game = getpid();
    const pid_t window = fork();
    if (window == -1) {
        ShowSdlMessageBoxHere(title, text);
        return;
    }
    if (window == 0) {
        GoWithParent(game);
        n_sWindowProcess = getpid();
        pthread_atfork(nullptr, nullptr, [] { GoWithParent(n_sWindowProcess); });
        ShowSdlMessageBoxHere(title, text);
        // What the game would do at its exit is the game's own.
        _exit(EXIT_SUCCESS);
    }
    while (waitpid(window, nullptr, 0) == -1 && errno == EINTR) {
    }
}

struct FailureWindow {
    std::string title;
    MessageWindow show = ShowInSdlMessageBox;
};

/// A message box takes each line at its full length, so a long path or reason would run off the screen.
constexpr std::size_t kLineLength = 100;

/// Breaks each line of `text` at its last space within `kLineLength`; a word longer than that stays whole.
std::string Wrapped(const std::string& text)
{
    std::string wrapped;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (const char letter : text) {
        if (letter == '\n') {
            lineStart = wrapped.size() + 1;
            lastSpace = std::string::npos;
        } else if (letter == ' ') {
            lastSpace = wrapped.size();
        }
        wrapped += letter;
        if (wrapped.size() - lineStart > kLineLength && lastSpace != std::string::npos) {
            wrapped[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return wrapped;
}

FailureWindow& TheFailureWindow()
{
    static FailureWindow window;
    return window;
}

} // namespace

void SetFailureWindowTitle(std::string title)
{
    TheFailureWindow().title = std::move(title);
}

void SetMessageWindow(MessageWindow window)
{
    TheFailureWindow().show = window ? std::move(window) : ShowInSdlMessageBox;
}

void ReportFailure(const std::string& text)
{
    LogError("{}", text);
    ShowFailure(text);
}

void ShowFailure(const std::string& text)
{
    const FailureWindow& window = TheFailureWindow();
    if (!window.title.empty() && !text.empty()) {
        window.show(window.title, Wrapped(text));
    }
}

} // namespace engine
