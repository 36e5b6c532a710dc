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
        window.show(window.title, text);
    }
}

} // namespace engine
