/*
 * Checks the numbers behind the kit's animations and sounds without writing files. Tracks are
 * asked for their keys at a given length, scores for their notes, and synthesised sounds for their
 * size and loudest sample.
 */
#include "kit/Kit.h"
#include "render/Synthesiser.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;

// Matches a key's time and value and ignores its third field.
auto IsKey(double time, double value)
{
    return FieldsAre(DoubleEq(time), DoubleEq(value), testing::_);
}

float Peak(const Samples& samples)
{
    // The projection only steers the comparison; max returns the sample itself, which may be
    // negative, hence the outer abs. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(TrackTest, ChainedMovesWorkOnTopOfTheRestingPose)
{
    // Moves add to the resting place and multiply the resting size: flying from 0 to 5 takes x
    // from 10 to 15, and the pop ends at scale 2, not 1.
    const Track track = Track().At(10, 0).Sized(2).Fly(0, 0, 5, 0, 1, 1).Pop(0, 0.5).FadeOut(2, 1).FadeIn(0, 1);
    EXPECT_THAT(track.KeysOf(Track::kX, 3), ElementsAre(IsKey(0, 10), IsKey(1, 10), IsKey(2, 15)));
    EXPECT_THAT(track.KeysOf(Track::kScaleX, 3), ElementsAre(IsKey(0, 0), IsKey(0.5, 2)));
    EXPECT_THAT(track.KeysOf(Track::kOpacity, 3), ElementsAre(IsKey(0, 0), IsKey(1, 1), IsKey(2, 1), IsKey(3, 0)));
    EXPECT_THAT(track.KeysOf(Track::kRotation, 3), ElementsAre());
}

TEST(TrackTest, ARepeatingMoveEndsWhereItBeganWhateverTheLength)
{
    // None of these lengths is a multiple of the 1.6 period, so the movement has to be fitted to
    // end at its start.
    for (const double length : {0.3, 1.0, 2.5, 7.1}) {
        const Keys keys = Track().Bob(6, 1.6).KeysOf(Track::kY, length);
        EXPECT_THAT(keys.back(), IsKey(length, keys.front().value)) << length;
    }
}

TEST(SoundTest, ScoresHoldRestAndStrikeChords)
{
    // Each word is one step. A4 holds for two, the bar line takes no time, the rest is held over
    // step 3 and the chord falls on step 4. Notes end 0.05 early.
    const Sound sound = Notes(Instrument::Harp, "A4 - | . - C#5+Bb5", 1);
    EXPECT_THAT(sound.notes, ElementsAre(FieldsAre(Instrument::Harp, 0, DoubleEq(1.95), 69, 1),
                                         FieldsAre(Instrument::Harp, 4, DoubleEq(0.95), 73, 1),
                                         FieldsAre(Instrument::Harp, 4, DoubleEq(0.95), 82, 1)));
    EXPECT_DOUBLE_EQ(Hertz(-1), 440);
}

TEST(SoundTest, LoudnessIsEvenAndNothingClips)
{
    const float reference = Peak(Synthesise(sfx::Ding()));
    // Gain leaves the peak unchanged, whereas Level scales it.
    EXPECT_NEAR(Peak(Synthesise(sfx::Ding().Gain(50))), reference, 0.001);
    EXPECT_NEAR(Peak(Synthesise(sfx::Ding().Level(0.5))), reference / 2, 0.001);
    EXPECT_LT(Peak(Synthesise(sfx::Boom(2).Repeated(8, 0.01).Level(10))), 0.9);
}

TEST(SoundTest, MusicLoopsAfterThirtySecondsWithItsEndRingingIntoItsStart)
{
    const Sound music = Music({.tempo = 120, .chords = "C G7", .melody = "C5 - E5 - G5 - - - D5 - F5 - B4 - - -"});
    EXPECT_EQ(Synthesise(music).size(), 2u * 32 * kSampleRate);

    // The sound starts 0.1 before the loop ends, so anything heard in the first samples must have
    // wrapped round.
    Sound late = sfx::Ding(0, 0.5).After(0.9);
    late.loopLength = 1;
    const Samples samples = Synthesise(late);
    EXPECT_GT(Peak({samples.begin(), samples.begin() + 1000}), 0.05);
}

} // namespace
} // namespace art
