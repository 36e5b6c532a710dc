#pragma once

#include "kit/Drawing.h"

namespace art {

enum class Mood { Happy, Cheering, Sad, Surprised };

/// Glim, the pixie who guides the player; whole, facing the viewer, on a square canvas.
Drawing Pixie(double size, Mood mood = Mood::Happy, const Tone& hair = kPink, const Tone& dress = kGreen);
/// Bruno, the bear who keeps the garden; whole, on a square canvas.
Drawing Bear(double size, Mood mood = Mood::Happy, const Tone& fur = kWood);
/// Eyes, cheeks and a mouth, to bring anything to life.
Drawing Face(double size, Mood mood = Mood::Happy);
/// A gloved hand whose fingertip is at the upper left.
Drawing Hand(double size, bool pressing = false);
/// The game's name, half as high as wide.
Drawing Logo(double width);

} // namespace art
