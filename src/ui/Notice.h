#pragma once

#include <string_view>

namespace ui {

/// A short line of plain text near the bottom of the screen, above every scene, across scene changes and untouched by
/// the time scale; it takes no touch. Notices of different tags stand one above the other, in the order shown.
/// Showing a tag again changes its text. With `seconds` above 0 it goes by itself, otherwise at HideNotice.
void ShowNotice(int tag, std::string_view text, float seconds = 0);
void HideNotice(int tag);
bool IsNoticeShown(int tag);

} // namespace ui
