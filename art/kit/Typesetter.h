#pragma once

#include "kit/Lettering.h"

namespace art {

/// Text is set once at this size and scaled from there.
inline constexpr double kEm = 100;
inline constexpr double kLinePitch = 116;

/// The letter shapes of a text. The first baseline is at y 0, and y runs down.
struct Typeset {
    std::string pathData;
    double width = 0;
    int lines = 1;
    bool hasUnknownLetters = false;
};

/// Sets `text` in the game's face, wrapped at `wrapWidth` unless that is 0. Safe on any thread.
const Typeset& SetType(const std::string& text, int wrapWidth, Align align);

} // namespace art
