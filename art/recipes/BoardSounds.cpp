// The sounds of swaps, falls, layers and obstacles.

#include "kit/Kit.h"

namespace art {
namespace {

using namespace sfx;

// Mixes the board's sound effects from short synthesised parts and files each under the path of
// its sound. Parts joined with + start together unless After delays one; Gain weighs a part within
// the mix, and Level, where used, comes last and covers the whole bracket. Numbers given to Pop,
// Click, Ding and Chime are pitches in steps, while Sweep takes frequencies.
void Moves(Book& out)
{
    out.Audio("sound/ElementClick.mp3", Click(4).Level(0.4));
    out.Audio("sound/ElementChange.mp3", (Whoosh(0.1).Gain(0.5) + Pop(2)).Level(0.4));
    // The second pop is two steps lower, so a refused swap falls in pitch.
    out.Audio("sound/ElementChangeFail.mp3", (Pop(0) + Pop(-2).After(0.16)).Level(0.45));
    out.Audio("sound/drop.mp3", Notes(Instrument::Marimba, "G4", 0.08).Level(0.22));
    // The brackets make After move the rustle and the shimmer together. The three chime notes
    // start at 0, 0.1 and 0.2, well before them.
    out.Audio("sound/DoRefresh.mp3", Chime({3, 2, 0}, 0.1) + (Rustle(0.5) + Shimmer(0.5)).After(0.85));
    out.Audio("sound/New/Obstacle_ConveyCloud.mp3", (Whoosh(0.3) + Click(-2).Repeated(3, 0.07).Gain(0.4)).Level(0.45));
}

void Layers(Book& out)
{
    out.Audio("sound/SnowCrush1.mp3", (Crack(0.8) + Thud().Gain(0.4)).Level(0.55));
    out.Audio("sound/IceCrush.mp3", (Crack(2.5) + Ding(10, 0.2).Gain(0.3)).Level(0.5));
    out.Audio("sound/UnlockLock.mp3", (Click(6) + Crack(1.6).After(0.05) + Ding(8, 0.25).After(0.07)).Level(0.55));
    // The pop comes at 0.25, before the sweep ends at 0.35, so the two overlap rather than follow
    // each other.
    out.Audio("sound/GenerateSnow.mp3",
              (Sweep(Wave::Saw, 180, 230, 0.35, 0.1).Gain(0.4) + Pop(-3).After(0.25)).Level(0.5));
    out.Audio("sound/New/Obstacle_Thorn1.mp3", (Splash(0.2) + Pop(-1)).Level(0.5));
    out.Audio("sound/New/Obstacle_Stone1.mp3", (Rustle(0.22) + Crack(0.6).Gain(0.6)).Level(0.5));
    out.Audio("sound/New/Obstacle_Stone2.mp3", (Crack(0.4) + Thud()).Level(0.6));
    out.Audio("sound/New/Obstacle_Grass1.mp3", Rustle().Level(0.5));
    out.Audio("sound/New/Obstacle_Slime.mp3", (Boing(-5).Gain(0.6) + Splash(0.25)).Level(0.5));
    out.Audio("sound/New/Obstacle_Pop.mp3", (Pop(3) + Pop(5).After(0.05)).Level(0.5));
    out.Audio("sound/BigIce.mp3", Boom(1.6) + Crack(2.5).Repeated(3, 0.06));
    out.Audio("sound/BigIceCold.mp3", (Whoosh(1.2, false) + Shimmer(1, false).Gain(0.6)).Level(0.6));
}

void Blocks(Book& out)
{
    out.Audio("sound/New/TimeBomb_Remove.mp3", (Whoosh(0.25, false) + Chime({5, 3})).Level(0.6));
    out.Audio("sound/New/MysterySack_Open.mp3",
              (Rustle(0.15) + Pop(2).After(0.08) + Shimmer(0.3).After(0.1)).Level(0.65));
    out.Audio("sound/New/ElementStone_Change.mp3", Notes(Instrument::Vibraphone, "E5 C5 G5", 0.06).Level(0.4));
    // Repeated applies to the bracket, so sweep and whoosh are copied as a pair, starting at 0,
    // 0.08 and 0.16.
    out.Audio("sound/New/Obstacle_TripleRocket_Blast.mp3",
              (Sweep(Wave::Sine, 500, 1500, 0.3).Gain(0.4) + Whoosh(0.3)).Repeated(3, 0.08, 2).Level(0.6));
    out.Audio("sound/New/Obstacle_TripleRocket_Boom.mp3", Boom(0.5).Level(0.6));
    out.Audio("sound/New/Obstacle_MagicDrop_DropBlast.mp3", (Pop(5) + Splash(0.3)).Level(0.6));
    out.Audio("sound/New/Obstacle_MagicDrop_Flower.mp3", Notes(Instrument::Harp, "C5 E5 G5 C6 E6", 0.06).Level(0.65));
    out.Audio("sound/KeyDrop.mp3", (Whoosh(0.35) + Ding(3, 0.3).Gain(0.4)).Level(0.5));
    out.Audio("sound/KeyOver.mp3", Chime({5, 8, 10}, 0.05).Level(0.7));
    out.Audio("sound/CollectFound.mp3", (Chime({0, 3, 5, 7}) + Shimmer(0.4).After(0.2).Gain(0.5)).Level(0.7));
    // In a note string a space moves on one step and a dash fills a step without a new note, so
    // this takes three steps of 0.12.
    out.Audio("sound/New/Obstacle_StoneStatue.mp3", (Thud() + Notes(Instrument::Horn, "G4 C5 -", 0.12)).Level(0.7));
    // Qualified because the kit also has a Coin that draws one, and the using-directive brings
    // both into view.
    out.Audio("sound/New/Game_CollectDragon_CollectCoin.mp3", sfx::Coin().Level(0.4));
}

void Obstacles(Book& out)
{
    // The three stages go with the tree's three hits: the pops start at steps 0, 2 and 3, and the
    // last stage is also louder and repeats its pop.
    out.Audio("sound/New/LeafElementTree_Stage1.mp3", (Rustle(0.2) + Pop(0)).Level(0.4));
    out.Audio("sound/New/LeafElementTree_Stage2.mp3", (Rustle(0.2) + Pop(2)).Level(0.4));
    out.Audio("sound/New/LeafElementTree_Stage3.mp3", (Rustle() + Pop(3).Repeated(3, 0.07, 5)).Level(0.6));
    // A chirp lasts 0.07 and the next starts after 0.1, so a gap of 0.03 keeps the three apart.
    out.Audio("sound/New/Birdhouse_BirdFly.mp3", Sweep(Wave::Sine, 2100, 3200, 0.07).Repeated(3, 0.1, 1).Level(0.45));
    out.Audio("sound/New/Birdhouse_Remove.mp3", (Crack(1) + Whoosh(0.25, false)).Level(0.6));
    out.Audio("sound/New/PlantLamp_Light.mp3", (Click(5) + Ding(8).After(0.04)).Level(0.6));
    // The space is part of this path, unlike that of PlantLamp_Light.
    out.Audio("sound/New/Plant Lamp_Remove.mp3", (Chime({3, 5, 7, 8}) + Shimmer().After(0.15)).Level(0.7));
    out.Audio("sound/New/FirstLevel_Light_1.mp3", (Ding(5) + Ding(8).After(0.05)).Level(0.6));
    // Four steps of 0.2, the chord and three dashes, make 0.8, the length of the shimmer.
    out.Audio("sound/New/FirstLevel_CrystalEmpowered.mp3",
              Notes(Instrument::Choir, "C5+E5+G5 - - -", 0.2) + Shimmer(0.8));
}

const Recipes kRecipes{Moves, Layers, Blocks, Obstacles};

} // namespace
} // namespace art
