/*
 * Runs a reward's picture, its count and a turning light on one timetable: hold, shrink, finish.
 * The call to `then` hangs on the light and not on the picture, so it also comes when the picture
 * is empty.
 */
#include "shop/award/PrizeShow.h"

#include "engine/text/CharMapLabel.h"
#include "ui/Ui.h"

using namespace engine;

namespace award {

void ShowPrize(Node& panel, const std::string& picture, int count, const PrizeStyle& style, Callback<> then)
{
    // The count starts to fade this long before the hold ends and is gone when the picture begins
    // to shrink.
    constexpr float kBlink = 0.01f;
    constexpr float kShrinkSeconds = 0.5f;
    const Vec2 at = ui::Design(320, 582);
    if (!picture.empty()) {
        Sprite& prize = ui::AddSprite(panel, picture, at, 1);
        prize.Run(Sequence(Delay(style.holdSeconds), ScaleTo(kShrinkSeconds, 0.01f)));
        // The cell after "9" is drawn as the count's prefix.
        prize.Add<CharMapLabel>("GameCommon/ui_Number_Award.png", Size{43, 55}, '0', ":" + std::to_string(count))
            .Anchored(anchors::kTop)
            .At(prize.Width() / 2, style.countY)
            .Z(5)
            .Run(Sequence(Delay(style.holdSeconds - kBlink), FadeOut(kBlink)));
    }
    ui::PlaySound("sound/AwardNotice.mp3");
    // With the default hold the light fades at 0.5 seconds, waits out the shrinking and calls
    // `then` after about 1.01 seconds.
    ui::AddSprite(panel, style.light, at)
        .Run(Forever(RotateBy(1, 135)))
        .Run(Sequence(Delay(style.holdSeconds), FadeOut(kBlink), Delay(kShrinkSeconds), Call(std::move(then))));
}

} // namespace award
