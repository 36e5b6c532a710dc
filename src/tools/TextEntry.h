#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/text/TextField.h"

#include <functional>
#include <string>

/// The text fields of the developer tools, which apply every keystroke at once.
namespace tools {

/// The opacity of a control under the finger.
inline constexpr int kTouchedOpacity = 180;

enum class Edit { Typed, Deleted };

/// Hears the text that a field is about to show, and answers whether the field takes it. The deletion of its last
/// character is not reported.
using EditHandler = std::function<bool(const std::string& text, Edit edit)>;

struct FieldStyle {
    const char* placeholder = "";
    engine::Vec2 at{};
    int tag = engine::kNoTag;
    int z = 10;
};

engine::TextField& AddTextField(engine::Node& parent, const FieldStyle& style, EditHandler onEdit);

/// The box behind a field: a tap on it hands the field the keyboard. Unless it `brightensAgain`, it stays dimmed.
engine::Sprite& AddInputBox(engine::TextField& field, bool brightensAgain);

} // namespace tools
