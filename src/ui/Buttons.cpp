/*
 * Builds picture buttons that sit in a menu, and joins the sound and the caller's callback in one
 * tap handler.
 */
#include "ui/Buttons.h"

#include "ui/Animations.h"
#include "ui/Sounds.h"

using namespace engine;

namespace ui {
namespace {

std::string NormalPicture(const ButtonStyle& style)
{
    return style.pictures.ends_with(".png") ? style.pictures : style.pictures + "_0.png";
}

std::string PressedPicture(const ButtonStyle& style)
{
    if (!style.pressed.empty()) {
        return style.pressed;
    }
    // A whole file name with no pressed picture given serves for both states.
    return style.pictures.ends_with(".png") ? style.pictures : style.pictures + "_1.png";
}

} // namespace

Menu& AddMenu(Node& parent, int z, int tag)
{
    return parent.Add<Menu>().Z(z).Tagged(tag);
}

Button& AddButton(Node& parent, const ButtonStyle& style, Callback<Button&> onTap)
{
    // In a menu that already exists, the style's z and menuTag go unused.
    Node& menu = dynamic_cast<Menu*>(&parent) ? parent : AddMenu(parent, style.z, style.menuTag);
    Button& button = menu.Add<Button>(NormalPicture(style), PressedPicture(style)).At(style.at).Tagged(style.tag);
    button.OnTap([sound = style.sound, onTap = std::move(onTap)](Button& tapped) {
        PlaySound(sound);
        onTap(tapped);
    });
    if (style.jellyAfter > 0) {
        DoSoftAnimationAfter(button, style.jellyAfter);
    }
    return button;
}

Menu& MenuOf(const Button& button)
{
    // The button must have a parent, and the cast to a reference throws std::bad_cast if that
    // parent is not a menu.
    return dynamic_cast<Menu&>(*button.Parent());
}

} // namespace ui
