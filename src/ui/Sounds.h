#pragma once

#include <string_view>

namespace ui {

inline constexpr const char* kSoundClick = "sound/ButtonClick.mp3";
inline constexpr const char* kSoundClose = "sound/New/ButtonClick_PanelClose.mp3";
inline constexpr const char* kSoundPanelOut = "sound/PanelOut.mp3";
inline constexpr const char* kSoundCoinMove = "sound/CoinMove.mp3";
inline constexpr const char* kSoundAwardReach = "sound/AwardReach.mp3";

/// Plays an effect; an empty path plays nothing.
void PlaySound(std::string_view path);

inline void PlayClick()
{
    PlaySound(kSoundClick);
}

/// Music and effects together, as around a video.
void PauseAudio();
void ResumeAudio();

} // namespace ui
