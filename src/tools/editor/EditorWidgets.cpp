#include "tools/editor/EditorWidgets.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/text/CharMapLabel.h"
#include "ui/Buttons.h"
#include "ui/Sprites.h"

using namespace engine;

namespace editor {

void OnTap(Node& node, const TapStyle& style, std::function<void()> onTap)
{
    const auto began = [&node, style](const Touch& touch) {
        if (style.window && !style.window->HitTest(touch.location))
            return false;
        const bool hit = Rect{0, 0, style.area.width, style.area.height}.Contains(node.ToLocal(touch.location));
        if (hit && style.dims)
            node.SetOpacity(tools::kTouchedOpacity);
        return hit;
    };
    const auto release = [&node] { node.SetOpacity(255); };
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
    const char* icon = tool.block == BlockType::MoveBean ? "GameEditor/ui_Step.png" : "GameEditor/ui_Time.png";
    return ui::AddSprite(bean, icon, bean.Center(), 1);
}

Label& AddDigits(Node& parent, int number)
{
    return parent.Add<CharMapLabel>("GameEditor/ui_Editor_Num.png", Size{23, 31}, '0', std::to_string(number)).Z(5);
}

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

TextField& OpenEntryWindow(Node& layer, int windowTag, int fieldTag, tools::EditHandler onEdit,
                           std::function<void()> onEnsure, std::function<void()> onCancel)
{
    Sprite& window = ui::AddSprite(layer, "GameEditor/ui_Editor_Enter_Bg.png", kScreenCenter, 1000, windowTag);
    window.Scaled(0.1f).Run(ScaleTo(0.2f, 1.0f));

    TextField& field = tools::AddTextField(window, {"Input...", {257, 174}, fieldTag}, std::move(onEdit));
    field.FitWidth(380);
    field.Focus();

    Menu& menu = ui::AddMenu(window, kMenuZ);
    menu.Add<Button>("GameEditor/ui_Editor_Ensure_1.png", "GameEditor/ui_Editor_Ensure_2.png", std::move(onEnsure))
        .At(171, 54);
    menu.Add<Button>("GameEditor/ui_Editor_Cancel_1.png", "GameEditor/ui_Editor_Cancel_2.png", std::move(onCancel))
        .At(348, 54);
    return field;
}

} // namespace editor
