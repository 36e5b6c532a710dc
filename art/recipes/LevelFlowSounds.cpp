// The sounds of a level's start, its warnings and its end.

#include "kit/Kit.h"

namespace art {
namespace {

using namespace sfx;

void Start(Book& out)
{
    // Here and below, Gain balances the parts of a mixture, while Level comes last and applies to
    // the finished sound. Swapping them would change the balance.
    out.Audio("sound/New/CloudLoading.mp3", (Whoosh(0.7) + Shimmer(0.6).After(0.3).Gain(0.5)).Level(0.55));
    out.Audio("sound/GameTarget.mp3",
              (Whoosh(0.25, false).Gain(0.5) + Notes(Instrument::Marimba, ". C5 E5 G5 C6 - -")).Level(0.8));
    // Four knocks 0.12 apart fill 0.48 seconds, and the chime comes in exactly then.
    out.Audio("sound/New/GameTimeTarget.mp3",
              (Notes(Instrument::Woodblock, "C5 G4 C5 G4", 0.12) + Chime({5, 7}).After(0.48)).Level(0.8));
}

void Play(Book& out)
{
    out.Audio("sound/NoticeReChange.mp3", Chime({7, 5}, 0.2).Level(0.25));
    out.Audio("sound/New/AchieveTarget.mp3", Chime({3, 5, 7, 10}, 0.06).Level(0.8));
    out.Audio("sound/FiveMoveLeft.mp3", Notes(Instrument::Vibraphone, "A5 E5 A5 E5 - -", 0.13).Level(0.75));
    out.Audio("sound/New/TimeBomb_Bomb.mp3", Boom(2) + Sad().After(0.4).Gain(0.6));
    out.Audio("sound/RealiveItem.mp3", Shimmer(0.5) + Fanfare(1).After(0.15));
    out.Audio("sound/FlyToStep.mp3", (Pop(3) + Chime({5, 8}).After(0.04)).Level(0.7));
}

/// Something small sets off; the step lets a series climb the scale.
Sound Takeoff(int step)
{
    // A faint whoosh, a slide up from two steps below, and a ding on the step itself once the
    // slide is under way. Step 2 slides from 0 to 2.
    return (Whoosh(0.16).Gain(0.4) + Sweep(Wave::Sine, Hertz(step - 2), Hertz(step), 0.1) +
            Ding(step, 0.25).After(0.06))
        .Level(0.45);
}

void Flights(Book& out)
{
    out.Audio("sound/fly0.mp3", Takeoff(2));
    // Eleven sounds, each one step above the last, from -1 to 9.
    for (int number = 0; number <= 10; ++number)
        out.Audio(Numbered("sound/fly0_%d.mp3", number), Takeoff(number - 1));
    // Whole-number arithmetic, multiplied before it is divided: 1 gives -4, 4 and 5 both give -1,
    // and 20 gives 11. Three steps are thus spread over every four numbers, which keeps twenty
    // sounds within sixteen steps. Dividing first would turn 3 / 4 into 0 and leave them all on
    // one note.
    for (int number = 1; number <= 20; ++number)
        out.Audio(Numbered("sound/fly%d.mp3", number), Takeoff(number * 3 / 4 - 4));
    out.Audio("sound/FlyStepOver.mp3", (Pop(5) + Shimmer(0.3)).Level(0.6));
}

void End(Book& out)
{
    // The two play together.
    out.Audio("sound/LevelClear.mp3", Fanfare(2).Level(0.8));
    out.Audio("sound/LevelClear1.mp3",
              (Shimmer(0.9) + Notes(Instrument::Applause, "C5 - - - - - - - -", 0.15).Gain(0.6)).Level(0.4));
    out.Audio("sound/New/Scene_ChapterUnlock.mp3", Whoosh(0.8).Gain(0.5) + Shimmer(0.8) + Fanfare(2).After(0.6));
    out.Audio("sound/PartyTime.mp3", Notes(Instrument::SteelDrums, "C5 E5 G5 E5 A5 - C6 - -", 0.1));
    // The clicks start at 0, 0.09 and 0.18, so the chime at 0.3 comes clear of them.
    out.Audio("sound/New/SpaceLockBanner_Unlock.mp3", Click(0).Repeated(3, 0.09, 2) + Chime({3, 5, 7, 10}).After(0.3));
    // Thud and click fall at the end of the short whoosh, 0.02 apart, and are heard as one latch
    // closing.
    out.Audio("sound/New/SpaceLockBanner_Relock.mp3",
              (Whoosh(0.15, false).Gain(0.5) + Thud().After(0.14) + Click(-3).After(0.16)).Level(0.8));
    out.Audio("sound/New/GoldenPiggy_Collect.mp3", (Boing().Gain(0.5) + Coins(8).After(0.4)).Level(0.8));
}

const Recipes kRecipes{Start, Play, Flights, End};

} // namespace
} // namespace art
