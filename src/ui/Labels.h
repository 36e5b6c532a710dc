#pragma once

#include "engine/text/BitmapLabel.h"

#include <functional>
#include <string>

namespace ui {

struct LabelStyle {
    std::string font{}; ///< A `.fnt` file.
    engine::Vec2 at{};
    engine::Vec2 anchor = engine::anchors::kCenter;
    int z = 5;
    int tag = engine::kNoTag;
    float kerning = 0;
};

engine::BitmapLabel& AddLabel(engine::Node& parent, const LabelStyle& style, std::string_view text);
engine::BitmapLabel& AddLabel(engine::Node& parent, const LabelStyle& style, int number);

/// Sets the label's text now and every `interval` seconds, for as long as the label lives.
void KeepText(engine::Label& label, float interval, std::function<std::string()> text);

/// "05:09" below an hour and "01:02:03" from then on; a time that has run out is "00:00".
std::string CountdownText(int seconds);

/// The interface text with that number; empty when there is none.
std::string Word(int id);

/// The configuration files write rich text's angle brackets as square ones.
std::string BracketsToMarkup(std::string text);

} // namespace ui
