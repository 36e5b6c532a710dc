#pragma once

#include "kit/Lettering.h"

namespace art {

/// A framed board with a cream face. The face starts 24 inside the frame.
Drawing Board(double width, double height, const Tone& frame = kViolet);
/// A board under a title ribbon centred 46 below the top; the face is free from 100 below the top.
/// An empty title leaves the ribbon blank for a label.
Drawing Board(double width, double height, const std::string& title, const Tone& frame = kViolet,
              const Tone& ribbon = kGold);
Drawing Ribbon(double width, double height, const std::string& title = "", const Tone& tone = kGold);
/// A raised tile: list rows, offers, day cells.
Drawing Card(double width, double height, const Tone& tone = kCream);
/// A recess in a cream face.
Drawing Slot(double width, double height, Color color = 0xf3d9a8);
/// The dark capsule behind a counter.
Drawing Pill(double width, double height, Color color = {0x2b1c66, 0.88});

/// A glossy button: blank, with a label, with an icon before the label, or with any drawing shrunk to fit.
Drawing Button(double width, double height, const Tone& tone, const std::string& label = "");
Drawing Button(double width, double height, const Tone& tone, const std::string& label, const Drawing& icon);
Drawing Button(double width, double height, const Tone& tone, const Drawing& content);
/// The icon is scaled to suit.
Drawing RoundButton(double size, const Tone& tone, const Drawing& icon = Drawing());
Drawing SquareButton(double size, const Tone& tone, const Drawing& icon = Drawing());
Drawing CloseButton(double size = 72);
/// A home-screen entry: an icon on a gold-rimmed cream disc, with a caption across the bottom.
Drawing Medallion(double size, const Drawing& icon, const std::string& caption = "");
Drawing Toggle(double width, double height, bool on);
/// The other states of any button.
Drawing Pressed(const Drawing& normal);
Drawing Disabled(const Drawing& normal);

/// A white-rimmed dot for a count or a "!".
Drawing Badge(double size, const Tone& tone = kRed, const std::string& text = "");
/// A white-rimmed capsule: "NEW", "x2".
Drawing Tag(double width, double height, const std::string& text, const Tone& tone = kRed);
/// A jagged sticker: "50%\nOFF".
Drawing Seal(double size, const std::string& text, const Tone& tone = kRed);
Drawing BarTrack(double width, double height);
Drawing BarFill(double width, double height, const Tone& tone = kGold);

enum class Side { None, Bottom, Top, Left, Right };
/// A speech bubble. Its tail takes 18 of the canvas and lies `along` its side, from the left or the bottom.
Drawing Bubble(double width, double height, Side tail = Side::Bottom, double along = 0.5);
Drawing Bubble(double width, double height, const std::string& text, Side tail = Side::Bottom, double along = 0.5);
/// A notice that floats over any screen: wrapped white text on a dark plate.
Drawing Tip(const std::string& text, double width = 520, double height = 120);

enum class Symbol {
    Cross,
    Tick,
    Plus,
    Minus,
    Play,
    Pause,
    Left,
    Right,
    Up,
    Down,
    Replay,
    Home,
    Exit,
    Gear,
    Music,
    Speaker,
    Video,
    Slash
};
/// A white pictogram outlined to suit a button of that tone.
Drawing Glyph(Symbol symbol, double size = 64, const Tone& on = kViolet);
/// A fat glossy arrow pointing up; rotate it for the other ways.
Drawing Arrow(double size, const Tone& tone = kGold);

} // namespace art
