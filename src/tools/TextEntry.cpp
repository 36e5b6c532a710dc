/*
 * Builds a text field that asks a handler before it changes, and a touchable box that gives such a
 * field the keyboard.
 */
#include "tools/TextEntry.h"

#include "ui/Sprites.h"

using namespace engine;

namespace tools {

TextField& AddTextField(Node& parent, const FieldStyle& style, EditHandler onEdit)
{
    const auto typed = [onEdit](TextField& field, std::string_view inserted) {
        // Enter only gives up the keyboard.
        return inserted == "\n" || onEdit(field.Text() + std::string(inserted), Edit::Typed);
    };
    const auto deleted = [onEdit](TextField& field, std::string_view removed) {
        // Deleting the "2" of "12" asks about "1". Removing all that is left is allowed unasked,
        // and testing the size first keeps the subtraction below from wrapping.
        return field.Text().size() <= removed.size() ||
               onEdit(field.Text().substr(0, field.Text().size() - removed.size()), Edit::Deleted);
    };
    TextField& field = parent.Add<TextField>(style.placeholder, "Helvetica", 24);
    field.At(style.at).Z(style.z).Tagged(style.tag).Tinted({255, 0, 0});
    return field.SetDelegate({.mayInsert = typed, .mayDelete = deleted});
}

Sprite& AddInputBox(TextField& field, bool brightensAgain)
{
    // The field needs a parent by now, since the box becomes its sibling one level behind it. The
    // touch callbacks hold references to both, so the field must live as long as the box can be
    // touched.
    Sprite& box =
        ui::AddSprite(*field.Parent(), "GameEditor/ui_Editor_Input_Bg.png", field.Position(), field.ZOrder() - 1);
    const auto began = [&box](const Touch& touch) {
        const bool hit = box.HitTest(touch.location);
        if (hit)
            box.SetOpacity(kTouchedOpacity);
        return hit;
    };
    const auto ended = [&box, &field, brightensAgain] {
        if (brightensAgain)
            box.SetOpacity(255);
        field.Focus();
    };
    box.OnTouch({.began = began, .ended = ended});
    return box;
}

} // namespace tools
