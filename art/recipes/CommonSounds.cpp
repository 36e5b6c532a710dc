// The sounds that many screens share.

#include "kit/Kit.h"

namespace art {
namespace {

using namespace sfx;

// Mixes the sounds for buttons, panels and rewards, and files each under its path in the Book.
// Panels share one arrival whose notes alone tell them apart, while the others are put together on
// the spot from clicks, chimes, coins and fanfares. Delays are chosen against the lengths of the
// parts before them, so changing a tempo or a note count means checking the After that follows.
void Buttons(Book& out)
{
    out.Audio("sound/ButtonClick.mp3", Click().Level(0.6));
    out.Audio("sound/New/ButtonClick2.mp3", (Click(3) + Click(5).After(0.05)).Level(0.6));
    out.Audio("sound/New/ButtonClick_PanelClose.mp3",
              (Click(2) + Click(0).After(0.06) + Whoosh(0.2, false).Gain(0.4)).Level(0.6));
    out.Audio("sound/SelectItem.mp3", (Pop(3) + Ding(7, 0.3).After(0.07).Gain(0.5)).Level(0.7));
    out.Audio("sound/CancelItem.mp3", (Click(3) + Pop(-1).After(0.06)).Level(0.6));
    out.Audio("sound/ChooseLevelPassed.mp3", (Pop(2) + Chime({3, 5}).After(0.06)).Level(0.7));
    out.Audio("sound/ChooseLevelNoPass.mp3", Refuse().Level(0.6));
    out.Audio("sound/New/ChooseLevelNoPass.mp3", (Thud().Gain(0.6) + Refuse()).Level(0.6));
}

/// A panel sweeps in and lands on a few notes of its own.
Sound PanelArrival(const std::vector<int>& steps)
{
    // The chime enters at 0.14, before the whoosh ends at 0.22, and its notes are 0.06 apart: {0,
    // 2, 5} sounds at 0.14, 0.20 and 0.26. Level covers only this bracket, so whatever a caller
    // adds needs a Gain of its own.
    return (Whoosh(0.22).Gain(0.6) + Chime(steps, 0.06).After(0.14)).Level(0.65);
}

void Panels(Book& out)
{
    out.Audio("sound/PanelOut.mp3", PanelArrival({0, 3}));
    out.Audio("sound/LevelPanelOut.mp3", PanelArrival({0, 2, 5}));
    out.Audio("sound/New/PortalPanelOut.mp3", PanelArrival({-1, 2, 4}) + Shimmer(0.4).After(0.25).Gain(0.6));
    out.Audio("sound/New/PackPanelOut.mp3", PanelArrival({2, 3, 5, 7}));
    // The two notes fall at 0.14 and 0.20, so the coins at 0.28 come after both.
    out.Audio("sound/New/ShopPanelOut.mp3", PanelArrival({7, 5}) + Coins(3).After(0.28).Gain(0.6));
    out.Audio("sound/New/ShopMorePanelOut.mp3", PanelArrival({3, 4}));
}

void Rewards(Book& out)
{
    // Sweep wants frequencies, so Hertz converts the steps 0 and 5 that a Pop or a Chime would
    // take directly.
    out.Audio("sound/StartMove.mp3",
              (Whoosh(0.18).Gain(0.5) + Sweep(Wave::Sine, Hertz(0), Hertz(5), 0.16, 0.04)).Level(0.3));
    out.Audio("sound/ReachTarget.mp3", Pop(7).Level(0.45));
    out.Audio("sound/GetCollect.mp3", Chime({5, 7, 8}, 0.05).Level(0.7));
    out.Audio("sound/GetStar.mp3", Thud().Gain(0.4) + Chime({5, 8, 10}, 0.04) + Shimmer(0.3).After(0.1).Gain(0.5));
    out.Audio("sound/CoinMove.mp3", Coins(4).Level(0.55));
    out.Audio("sound/AwardMove.mp3", (Whoosh(0.35) + Shimmer(0.35)).Level(0.6));
    // The chord and its four dashes make five steps, as many as the chime has notes.
    out.Audio("sound/AwardNotice.mp3", Chime({0, 2, 3, 5, 7}) + Notes(Instrument::Harp, "C4+G4+E5 - - - -"));
    out.Audio("sound/AwardReach.mp3", (Pop(5) + sfx::Coin().After(0.04)).Level(0.7));
    out.Audio("sound/New/BasicRewardBg.mp3", Fanfare(2));
    // Seven notes at 0.05 start from 0 to 0.30, so the fanfare at 0.35 takes the place of an
    // eighth.
    out.Audio("sound/New/BoosterRewardBg.mp3",
              Notes(Instrument::Harp, "C4 E4 G4 A4 C5 E5 G5", 0.05) + Fanfare(1).After(0.35));
    // Both parts have ten steps of 0.13 and must keep the same count to stay together. The high C6
    // and the full chord fall on the sixth step, at 5 x 0.13 = 0.65, where the shimmer enters.
    out.Audio("sound/New/ReturnRewardBg.mp3", Notes(Instrument::Flute, "G5 E5 G5 A5 - C6 - - - -", 0.13) +
                                                  Notes(Instrument::Harp, "C4 E4 G4 F4 A4 C4+E4+G4 - - - -", 0.13) +
                                                  Shimmer().After(0.65).Gain(0.5));
    out.Audio("sound/New/DollarBuySuccess.mp3", Coins(8) + Fanfare(1).After(0.3));
}

const Recipes kRecipes{Buttons, Panels, Rewards};

} // namespace
} // namespace art
