#include "engine/app/FailureWindow.h"

#include "engine/services/Log.h"

#include <SDL.h>

namespace engine {
namespace {

void ShowInSdlMessageBox(const std::string& title, const std::string& text)
{
    // Without a display this fails, and standard error has the text already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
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
