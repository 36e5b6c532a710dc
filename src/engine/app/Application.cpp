/*
 * Runs an application in an SDL window. RunInWindow opens the window, makes the Director, launches
 * the application and hands over to WindowLoop until the Director has an exit status. Each round
 * of the loop takes a pending signal, then the waiting events, then runs the steps that are due
 * and draws once. Mouse positions are turned into design coordinates before Input sees them.
 */
#include "engine/app/Application.h"

#include "engine/app/EndingSignals.h"
#include "engine/app/FramePacer.h"
#include "engine/app/WindowSurface.h"
#include "engine/render/Image.h"
#include "engine/services/Services.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {
namespace {

/// In the background the loop waits for events, but a signal to end comes as none; so it looks this often.
constexpr int kLongestWaitInBackgroundMs = 100;

/// Feeds a window's events to the Director and the application, and runs their frames.
class WindowLoop {
public:
    WindowLoop(Application& application, Director& director, SDL_Window* window)
        : m_application(application), m_director(director), m_input(director.GetInput()), m_pWindow(window)
    {
    }

    int Run()
    {
        // Starts the pacing here, so that the time spent in Launch is not counted.
        m_pacer.Restart(Now());
        while (!m_director.ExitStatus()) {
            if (EndingSignals::Take()) {
                m_director.Quit();
            }
            SDL_Event event;
            // The wait takes at most one event and the loop below drains the rest. After a timeout
            // the round goes on, and the next one looks for a signal again.
            if (m_bInBackground && SDL_WaitEventTimeout(&event, kLongestWaitInBackgroundMs)) {
                Handle(event);
            }
            while (SDL_PollEvent(&event)) {
                Handle(event);
            }
            // Tested after the events, since one of them may just have minimized or restored the
            // window.
            if (!m_bInBackground) {
                RunFrame();
            }
        }
        return m_director.ExitStatus().value_or(EXIT_SUCCESS);
    }

private:
    /// Frames follow real time even if the game's clock is a manual one.
    static double Now() { return SystemClock().SteadySeconds(); }

    void RunFrame()
    {
        const int steps = m_pacer.StepsDue(Now());
        if (steps == 0) {
            // Gives the processor a rest instead of spinning until the next step is due.
            SDL_Delay(1);
            return;
        }
        // A late frame catches up with several steps but draws once. A step may quit, so the
        // status is tested before each.
        for (int i = 0; i < steps && !m_director.ExitStatus(); ++i) {
            m_director.Step();
        }
        m_director.Draw();
        FollowKeyboardFocus();
    }

    void FollowKeyboardFocus() const
    {
        // Runs after the steps, which may have moved the focus. Comparing with SDL's own state
        // limits the calls to real changes.
        const bool wanted = m_input.FocusedField() != nullptr;
        if (wanted && !SDL_IsTextInputActive()) {
            SDL_StartTextInput();
        } else if (!wanted && SDL_IsTextInputActive()) {
            SDL_StopTextInput();
        }
    }

    void Handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: m_director.Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEMOTION: HandleMotion(event.motion); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: m_input.TypeText(event.text.text); break;
        default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event)
    {
        // A minimized window can come back maximized, so both events count. The exchange lets each
        // change through once, even if SDL repeats the event.
        const bool returns = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        if (event.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(m_bInBackground, true)) {
            // The button may be released while the window is away, so a touch in progress is ended
            // before the application hears of the background.
            m_input.TouchCancel();
            m_application.EnterBackground();
            Services::Current().EndFrame();
        } else if (returns && std::exchange(m_bInBackground, false)) {
            m_application.EnterForeground();
            // Without this the whole time in the background would count as time to catch up on.
            m_pacer.Restart(Now());
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) const
    {
        if (event.button != SDL_BUTTON_LEFT) {
            return;
        }
        const Vec2 point = ToDesign(event.x, event.y);
        // A release counts wherever it happens, so a drag that ends outside the view still ends
        // its touch; a press must begin inside.
        if (event.state == SDL_RELEASED) {
            m_input.TouchUp(point);
        } else if (Rect({}, m_director.WindowSize()).Contains(point)) {
            m_input.TouchDown(point);
        }
    }

    void HandleMotion(const SDL_MouseMotionEvent& event) const
    {
        if (event.state & SDL_BUTTON_LMASK) {
            m_input.TouchMove(ToDesign(event.x, event.y));
        }
    }

    void HandleKey(const SDL_KeyboardEvent& event) const
    {
        const SDL_Keycode key = event.keysym.sym;
        // Holding Backspace goes on deleting, while Back and Enter act once for each press.
        if (key == SDLK_BACKSPACE) {
            m_input.PressKey(Key::Backspace);
        } else if (!event.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
            m_input.PressKey(Key::Back);
        } else if (!event.repeat && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
            m_input.PressKey(Key::Enter);
        }
    }

    // Mouse events use window units with y growing downwards, so the size comes from
    // SDL_GetWindowSize, not from the drawable's pixels, and y is flipped. For a view 960 high
    // shown 480 high at y 10 in a window of 500, a click at y 490 gives (500 - 490 - 10) * 2 = 0,
    // the bottom edge. The size is asked for each time because the window can be resized.
    Vec2 ToDesign(int x, int y) const
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(m_pWindow, &width, &height);
        const Size view = m_director.WindowSize();
        const Rect shown = FitInside(view, {width, height});
        return {(x - shown.x) * view.width / shown.width, (height - y - shown.y) * view.height / shown.height};
    }

    Application& m_application;
    Director& m_director;
    Input& m_input;
    SDL_Window* m_pWindow;
    FramePacer m_pacer;
    bool m_bInBackground = false;
};

void SetIcon(SDL_Window* window, const std::string& path)
{
    Image icon = path.empty() ? Image() : Image::Decode(GetFiles().Read(path).value_or(""));
    if (icon.IsEmpty()) {
        return;
    }
    // The surface borrows the pixels of `icon`, which must outlive it. SDL copies the picture for
    // the window, so the surface can be freed at once.
    if (SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                               icon.width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

} // namespace

int RunInWindow(Application& application, const WindowOptions& options)
{
    constexpr int kSmallestSide = 160;

    // The click that brings the window to the front counts too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const std::unique_ptr<GlWindow> window =
        GlWindow::Open(options.title, options.frameSize, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // No Director exists yet, so the application gets none of its calls, not even Exit.
    if (!window) {
        return EXIT_FAILURE;
    }
    SDL_SetWindowMinimumSize(window->Get(), kSmallestSide, kSmallestSide);
    SetIcon(window->Get(), options.iconPath);
    SDL_GL_SetSwapInterval(1);

    // Stays a failure if Launch answers false; Exit is called in either case.
    int status = EXIT_FAILURE;
    {
        // The block ends the Director, whose surface refers to the window, while the window is
        // still open.
        Director director(options.frameSize, std::make_unique<WindowSurface>(*window));
        // Up to the last call, a signal to end is the loop's to take; one that it did not ends the program after it.
        const EndingSignals endingSignals;
        if (application.Launch()) {
            status = WindowLoop(application, director, window->Get()).Run();
        }
        application.Exit();
    }
    // Comes after the block, so that anything stored during Exit or the Director's end is written
    // too.
    GetStore().Flush();
    Services::Current().EndFrame();
    return status;
}

} // namespace engine
