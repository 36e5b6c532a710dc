/*
 * Builds the badge with an empty count label, so it stays a plain dot until SetCount gives it a
 * number above 0.
 */
#include "ui/RedDot.h"

#include "ui/Labels.h"

using namespace engine;

namespace ui {

RedDot& RedDot::AddTo(Node& icon, float inset)
{
    return icon.Add<RedDot>().At(icon.Width() - inset, icon.Height() - inset).Z(1000).Tagged(kTag);
}

RedDot::RedDot() : Chainable("SelectStage/Select_RedDot.png")
{
    AddLabel(
        *this,
        {.font = "SelectStage/Select_RedDotFont.fnt", .at = Center() + Vec2(1, 1), .tag = kTagCount, .kerning = -1},
        "");
}

RedDot& RedDot::SetCount(int count)
{
    // At 0 or below the old text stays, unseen.
    if (count > 0) {
        ChildByTag<Label>(kTagCount)->SetText(std::to_string(count));
    }
    return Hidden(count <= 0);
}

} // namespace ui
