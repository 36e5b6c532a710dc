#pragma once

#include <functional>
#include <string>

namespace engine {

/// Shows a text in a window of its own, which needs no window of the program's.
using MessageWindow = std::function<void(const std::string& title, const std::string& text)>;

/// Names the window in which a failure is shown as well as on standard error. Only the player's program names one,
/// since a player who starts it from a desktop menu has no terminal to read; drive and the tests keep standard error
/// only. An empty title, the default, shows none.
void SetFailureWindowTitle(std::string title);

/// In place of SDL's message box, which shows nothing when there is no display. Null brings SDL's back.
void SetMessageWindow(MessageWindow window);

/// For a failure that ends the program, such as a launch that cannot start or a quit that cannot save: logs it as an
/// error and shows it in the failure window, if there is one.
void ReportFailure(const std::string& text);

/// Shows in the failure window, if there is one, a failure that standard error has had already.
void ShowFailure(const std::string& text);

} // namespace engine
