/*
 * Adds, switches and removes the looping armature on an icon, using the armature's tag as the only
 * record of its state.
 */
#include "map/home/IconHighlight.h"

#include "ui/Animations.h"

using namespace engine;

namespace highlight {

Armature& Add(Node& icon, Movement movement, int tag)
{
    return ui::AddArmature(icon, "SelectStage/actions/IconAnimation.ExportJson", movement, icon.Center(), 1, tag);
}

bool IsActive(const Node& icon)
{
    return icon.ChildByTag(kTagActive) != nullptr;
}

void Switch(Node& icon, bool active, Movement whenActive, Movement whenResting)
{
    // Searches under the tag of the opposite state. An icon already in the wanted state yields
    // nothing, so its loop is not restarted.
    if (auto* armature = icon.ChildByTag<Armature>(active ? kTagResting : kTagActive)) {
        armature->Play(active ? whenActive : whenResting).Tagged(active ? kTagActive : kTagResting);
    }
}

void Show(Node& icon, bool shown, Movement movement)
{
    if (!shown) {
        icon.RemoveChildByTag(kTagActive);
    } else if (!IsActive(icon)) {
        Add(icon, movement);
    }
}

} // namespace highlight
