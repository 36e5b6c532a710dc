#pragma once

#include "engine/nodes/ScrollView.h"
#include "engine/text/Label.h"
#include "tools/TextEntry.h"
#include "tools/editor/EditorTools.h"

namespace editor {

inline constexpr int kControlZ = 10;
inline constexpr int kMenuZ = 100;
/// The child that shows a number or a tick on an item.
inline constexpr int kTagMark = 101;
inline constexpr engine::Vec2 kScreenCenter{960, 480};
/// The game's pictures are drawn larger than the editor's cells and palette rows.
inline constexpr float kIconScale = 0.8f;

struct TapStyle {
    /// From the node's lower-left corner, whatever its own size.
    engine::Size area{86, 76};
    bool dims = true;
    /// The scroll view through which the node is seen: it takes no touches outside.
    const engine::Node* window = nullptr;
};

/// Calls back when a touch that began on the node ends, wherever that is.
void OnTap(engine::Node& node, const TapStyle& style, std::function<void()> onTap);

/// A tool's picture, turned as the tool needs.
engine::Sprite& AddToolSprite(engine::Node& parent, const Tool& tool, const std::string& picture);
/// The picture that tells a bean of moves from one of seconds.
engine::Sprite& AddBeanIcon(engine::Sprite& bean, const Tool& tool);

engine::Label& AddDigits(engine::Node& parent, int number);
/// A small red number on white, at the foot of a picture.
engine::Label& AddNumber(engine::Node& picture, int number);

/// A scroll view that only its paging buttons move.
engine::ScrollView& AddPagedView(engine::Node& layer, engine::Rect box, engine::ScrollView::Direction direction,
                                 engine::Size content);

/// Hears a button of an entry window, with the window's own field.
using EntryButton = std::function<void(engine::TextField& field)>;

/// Opens a window with one text field, which has the keyboard, and the buttons Ensure and Cancel.
engine::TextField& OpenEntryWindow(engine::Node& layer, int windowTag, int fieldTag, tools::EditHandler onEdit,
                                   EntryButton onEnsure, EntryButton onCancel);
/// Says in the entry window why what its field holds was refused; the window stays open.
void RefuseEntry(engine::TextField& field, std::string_view why);

/// Says beside a field of the layer why a keystroke was refused, for a few seconds.
void RefuseKeystroke(engine::TextField& field, std::string_view why);

} // namespace editor
