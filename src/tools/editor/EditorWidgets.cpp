/*
 * Holds the pieces that the editor's panels share: tap handling, tool pictures, numbers, paged
 * views, and the window for typed entries with its refusals. Functions that build nodes hang them
 * in the parent they are given and answer a reference, which is good only as long as the node is.
 * OpenEntryWindow hands its field to both button handlers, and the two Refuse functions place
 * their message below such a field, in the field's own parent.
 */
#include "tools/editor/EditorWidgets.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/TtfLabel.h"
#include "ui/Buttons.h"
#include "ui/Sprites.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace editor {

void OnTap(Node& node, const TapStyle& style, std::function<void()> onTap)
{
    const auto began = [&node, style](const Touch& touch) {
        // Keeps items that are scrolled out of the window from answering.
        if (style.window && !style.window->HitTest(touch.location))
            return false;
        const bool hit = Rect{0, 0, style.area.width, style.area.height}.Contains(node.ToLocal(touch.location));
        if (hit && style.dims)
            node.SetOpacity(tools::kTouchedOpacity);
        return hit;
    };
    const auto release = [&node] { node.SetOpacity(255); };
    // The look is restored before onTap runs, because onTap may remove the node, as a target
    // icon's does. The position is not tested again, so a touch that slides off the node still
    // counts.
    const auto ended = [release, onTap] {
        release();
        onTap();
    };
    node.OnTouch({.began = began, .ended = ended, .cancelled = release});
}

Sprite& AddToolSprite(Node& parent, const Tool& tool, const std::string& picture)
{
    const bool isFrame = picture.find('/') == std::string::npos;
    Sprite& sprite = parent.Add<Sprite>(isFrame ? Picture::Frame(picture) : Picture(picture));
    return sprite.Rotated(tool.id == ToolWallLeft ? 90 : 0);
}

Sprite& AddBeanIcon(Sprite& bean, const Tool& tool)
{
    // Whatever is not a MoveBean gets the time icon, so only beans should be passed.
    const char* icon = tool.block == BlockType::MoveBean ? "GameEditor/ui_Step.png" : "GameEditor/ui_Time.png";
    return ui::AddSprite(bean, icon, bean.Center(), 1);
}

Label& AddDigits(Node& parent, int number)
{
    // The character strip begins at '0', and '-' comes before that, so the number must not be
    // negative.
    return parent.Add<CharMapLabel>("GameEditor/ui_Editor_Num.png", Size{23, 31}, '0', std::to_string(number)).Z(5);
}

// On a picture scaled to 0.5 the label gets 0.5 / 0.5 = 1 and so shows at half size. The picture's
// scale must be set before this call, and must not be 0.
Label& AddNumber(Node& picture, int number)
{
    // The digits keep their size on a shrunken picture.
    const float scale = 0.5f / picture.Scale();
    Label& label = AddDigits(picture, number).Anchored(anchors::kBottomLeft);
    label.Add<ColorLayer>(Color{255, 255, 255}).Sized(label.ContentSize()).Z(-1);
    return label.At(picture.Width() / 2, 0).Scaled(scale).Tinted({255, 0, 0});
}

ScrollView& AddPagedView(Node& layer, Rect box, ScrollView::Direction direction, Size content)
{
    ScrollView& view = layer.Add<ScrollView>(box.Extent(), direction).At(box.x, box.y).Z(kControlZ);
    view.SetTouchEnabled(false);
    view.Container().SetContentSize(content);
    return view;
}

namespace {

constexpr int kTagRefusal = 1111113;

/// A refusal stands over every control, on a pale box, in a face that has every character.
Label& ShowRefusal(Node& parent, Vec2 at, std::string_view why, float widest)
{
    constexpr Color kInk{176, 32, 48};
    constexpr Color kBox{255, 250, 240};
    constexpr Vec2 kMargin{8, 4};
    // A parent holds one refusal at a time; a new one replaces the last.
    parent.RemoveChildByTag(kTagRefusal);
    Label& text = parent.Add<TtfLabel>("Helvetica", 20, why).Tinted(kInk).Tagged(kTagRefusal).Z(1001);
    text.FitWidth(widest).At(at);
    const Size size = text.ContentSize();
    // The box is the label's child and takes its scale. A text of 200 by 24 gets a box of 216 by
    // 32.
    text.Add<ColorLayer>(kBox)
        .Sized({size.width + 2 * kMargin.x, size.height + 2 * kMargin.y})
        .At(-kMargin.x, -kMargin.y)
        .Z(-1);
    return text;
}

} // namespace

TextField& OpenEntryWindow(Node& layer, int windowTag, int fieldTag, tools::EditHandler onEdit, EntryButton onEnsure,
                           EntryButton onCancel)
{
    Sprite& window = ui::AddSprite(layer, "GameEditor/ui_Editor_Enter_Bg.png", kScreenCenter, 1000, windowTag);
    window.Scaled(0.1f).Run(ScaleTo(0.2f, 1.0f));

    TextField& field = tools::AddTextField(window, {"Input...", {257, 174}, fieldTag}, std::move(onEdit));
    field.FitWidth(380);
    field.Focus();

    // The buttons live in the window, so its field lives as long as they can be pressed.
    Menu& menu = ui::AddMenu(window, kMenuZ);
    // Neither button closes the window by itself; that is left to the handlers.
    menu.Add<Button>("GameEditor/ui_Editor_Ensure_1.png", "GameEditor/ui_Editor_Ensure_2.png",
                     [&field, onEnsure = std::move(onEnsure)] { onEnsure(field); })
        .At(171, 54);
    menu.Add<Button>("GameEditor/ui_Editor_Cancel_1.png", "GameEditor/ui_Editor_Cancel_2.png",
                     [&field, onCancel = std::move(onCancel)] { onCancel(field); })
        .At(348, 54);
    return field;
}

void RefuseEntry(TextField& field, std::string_view why)
{
    constexpr float kWidest = 440;
    ShowRefusal(*field.Parent(), field.Position() - Vec2{0, 58}, why, kWidest);
}

void RefuseKeystroke(TextField& field, std::string_view why)
{
    constexpr float kWidest = 420;
    constexpr float kSeconds = 3;
    // The editor's three boards, side by side: a note stays on the board of its field.
    constexpr std::array<std::pair<float, float>, 3> kBoards{{{8, 632}, {650, 1262}, {1282, 1912}}};
    Label& note = ShowRefusal(*field.Parent(), field.Position() - Vec2{0, 36}, why, kWidest);
    const float half = note.Width() * note.Scale() / 2 + 8;
    // Picks the first board whose right edge lies beyond the note, so x 640, between two boards,
    // goes to the second. A note shown 300 wide has a half of 158, so at x 60 it moves to 8 + 158
    // = 166. From 1912 on no board fits, and the note stays where it is.
    const auto board = std::ranges::find_if(kBoards, [x = note.X()](auto edges) { return x < edges.second; });
    if (board != kBoards.end())
        note.SetPosition({std::clamp(note.X(), board->first + half, board->second - half), note.Y()});
    note.Run(Sequence(Delay(kSeconds), RemoveSelf()));
}

} // namespace editor
