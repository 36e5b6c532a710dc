/*
 * Paints skies, clouds, islands and other backdrops by layering simple shapes. Skyscape combines
 * most of it: Sky gives the gradient, then come a glow, stars, hazy islands and clouds, each laid
 * over what is already there, so the order of the calls is the depth of the scene. Positions on a
 * Drawing count upwards from the bottom, while the path data counts downwards from the top. The
 * scattered details come from Scatter with fixed seeds, so the same arguments give the same
 * picture.
 */
#include "kit/Scenery.h"

#include "kit/Shapes.h"

#include <array>
#include <cmath>

namespace art {
namespace {

struct Weather {
    Color zenith;
    Color middle;
    Color horizon;
    Color cloud;
    int stars;
};

// In the order of `Daytime`.
constexpr std::array<Weather, 4> kWeathers{{
    {0x3aa4ff, 0x86d2ff, 0xdcf6ff, kWhite, 0},
    {0x7a6cf0, 0xff9ec0, 0xffe2a0, 0xfff0ea, 0},
    {0x4f48d8, 0x8f8cf8, 0xf0c8ff, 0xf0e8ff, 14},
    {0x161048, 0x33238a, 0x7048c0, 0x8f7ee0, 40},
}};

const Weather& WeatherAt(Daytime time)
{
    // The enumerator's value is the index; at throws for a value beyond the table.
    return kWeathers.at(static_cast<std::size_t>(time));
}

// On a canvas of 200 by 112.
constexpr std::array kClouds{
    "M34 108A30 30 0 0 1 34 48A44 44 0 0 1 116 32A30 30 0 0 1 164 52A28 28 0 0 1 168 108Z",
    "M26 108A23 23 0 0 1 28 62A30 30 0 0 1 70 36A42 42 0 0 1 152 50A30 30 0 1 1 168 108Z",
    "M22 108A19 19 0 0 1 26 70A27 27 0 0 1 68 52A36 36 0 0 1 136 52A26 26 0 0 1 176 70A19 19 0 0 1 178 108Z",
};

} // namespace

Drawing Sky(double width, double height, Daytime time)
{
    const Weather& weather = WeatherAt(time);
    return Box(width, height, 0, Vertical({weather.zenith, weather.middle, weather.horizon}));
}

Drawing Skyscape(double width, double height, Daytime time)
{
    const Weather& weather = WeatherAt(time);
    Drawing sky = Sky(width, height, time).At(width * 0.8, height * 0.86, Halo(width * 0.9, weather.cloud.Alpha(0.45)));
    for (int i = 0; i < weather.stars; ++i) {
        // Stars keep to the upper 65 percent of the sky. Each property has its own seed, since a
        // shared one would tie the size of a star to its position.
        sky.Put(width * Scatter(i, 31), height * (1 - 0.65 * Scatter(i, 32)), Sparkle(8 + 16 * Scatter(i, 33)));
    }
    // Pulls every colour more than halfway towards the middle of the sky, which makes the islands
    // look far away and suits them to each time of day.
    const auto hazy = [&weather](const Tone& tone) {
        return Tone{tone.light.Mixed(weather.middle, 0.6), tone.dark.Mixed(weather.middle, 0.65),
                    tone.rim.Mixed(weather.middle, 0.72)};
    };
    sky = sky.At(width * 0.12, height * 0.66, Island(width * 0.2, hazy(kGreen), hazy(kViolet)))
              .At(width * 0.9, height * 0.47, Island(width * 0.15, hazy(kGreen), hazy(kViolet)));
    constexpr int kLooseClouds = 6;
    for (int i = 0; i < kLooseClouds; ++i) {
        // Steps of 0.618, wrapped at 1, spread the clouds without clumping: 0.1, 0.718, 0.336,
        // 0.954 and so on. The heights climb evenly from 0.26 to 0.885.
        sky.Put(width * std::fmod(0.1 + i * 0.618, 1.0), height * (0.26 + 0.125 * i),
                Cloud(width * (0.2 + 0.14 * Scatter(i, 34)), i, weather.cloud).Faded(0.5 + 0.3 * Scatter(i, 35)));
    }
    // A bank of cloud along the bottom: a far row and a near one.
    for (int i = 0; i < 9; ++i) {
        const bool isFar = i < 5;
        // The far row stands at 0, 0.25, 0.5, 0.75 and 1 of the width, the near one at about 0.06,
        // 0.35, 0.65 and 0.94, so near clouds fall between far ones. The height is taken from the
        // width too, as the size of the clouds is.
        sky.Put(width * (isFar ? i / 4.0 : (i - 4.8) / 3.4), width * (isFar ? 0.11 : 0.03),
                Cloud(width * 0.46, i, isFar ? weather.cloud.Mixed(weather.middle, 0.25) : weather.cloud));
    }
    return sky.Cropped();
}

Drawing Cloud(double width, int shape, Color color)
{
    const Color shade = color.Mixed({0x8fa8f0, color.alpha}, 0.32);
    // The cast before the remainder keeps even a negative shape inside the table; shape 4 gives
    // the second outline. The gradient repeats the colour, so only the lower half is shaded.
    return Path(200, 112, kClouds[static_cast<std::size_t>(shape) % kClouds.size()], Vertical({color, color, shade}))
        .Scaled(width / 200);
}

Drawing Island(double width, const Tone& lawn, const Tone& rock)
{
    const auto layer = [](const char* data, const Paint& fill, Stroke stroke = {}) {
        return Path(200, 156, data, fill, stroke);
    };
    // From back to front: the rock, the shadow on its flanks, its cracks and the ragged edge of
    // the lawn. All share a canvas of 200 by 156 and are scaled together at the end.
    Drawing island = Stack({
        layer("M6 48Q10 80 28 92L36 112Q42 116 50 106Q62 126 78 130L96 153Q102 156 108 148L124 126Q136 126 144 110"
              "L156 116Q164 108 170 92Q190 78 194 48Z",
              Vertical({rock.light, rock.light.Mixed(rock.dark, 0.6), rock.dark.Mixed(rock.rim, 0.5)})),
        layer("M194 48Q190 78 170 92Q164 108 156 116L150 76ZM144 110Q136 126 124 126L108 148Q104 154 100 154L116 80Z"
              "M50 106Q56 116 64 123L62 78Z",
              rock.rim.Alpha(0.22)),
        layer("M26 84Q60 104 104 102Q146 100 174 84M70 118Q96 126 128 116", kClear, {rock.rim.Alpha(0.2), 2}),
        layer("M2 42Q0 62 12 64Q16 76 30 73Q38 85 54 81Q66 91 82 85Q98 94 114 86Q132 91 144 81Q160 84 168 73"
              "Q184 75 188 64Q200 61 198 42Z",
              lawn.dark.Mixed(lawn.rim, 0.35)),
    });
    island = island.At(100, 116, Oval(196, 76, Vertical({lawn.light.Lighter(0.12), lawn.light.Mixed(lawn.dark, 0.75)})))
                 .At(92, 122, Oval(150, 52, Radial({kWhite.Alpha(0.22), kWhite.Alpha(0)})));
    for (int i = 0; i < 9; ++i) {
        // Nine tufts, 40 degrees apart, go once round the lawn. The radius stays between 0.45 and
        // 0.85 of an ellipse of 98 by 36, inside the oval's half axes of 98 and 38.
        const Point at = Polar(0.45 + 0.4 * Scatter(i, 36), 40 * i);
        island.Put(100 + 98 * at.x, 116 + 36 * at.y,
                   Path(6, 4, "M1 1L2 4M3 0V4M5 1L4 4", kClear, {lawn.rim.Alpha(0.25), 0.7}));
    }
    return island.Scaled(width / 200);
}

Drawing Island(double width, const std::vector<std::string>& illustrations, const Tone& lawn)
{
    // The island is 0.78 of the width high, so centring it at 0.39 rests it on the bottom of the
    // square.
    Drawing scene = Drawing(width, width).AtHeight(width * 0.39, Island(width, lawn));
    const double count = static_cast<double>(illustrations.size());
    double place = 0.5;
    for (const std::string& name : illustrations) {
        // Three illustrations get the offsets -0.33, 0 and 0.33, and so the sizes 0.25, 0.4 and
        // 0.25 of the width. From four on, all shrink further to make room. An empty list never
        // reaches this division.
        const double offset = place++ / count - 0.5;
        const double size = width * (0.4 - 0.45 * std::abs(offset)) * std::min(1.0, 3.5 / count);
        const Point foot{width * (0.5 + offset * 0.9), width * (0.6 - 0.2 * offset * offset)};
        scene = scene.At(foot.x, foot.y, Oval(size, size * 0.25, Radial({lawn.rim.Alpha(0.45), lawn.rim.Alpha(0)})))
                    .At(foot.x, foot.y + size * 0.42, Emoji(name, size));
    }
    return scene;
}

Drawing Hills(double width, double height, const Tone& tone)
{
    return Stack({Path(200, 100, "M0 30Q40 -8 100 24T200 12V100H0Z", Vertical({tone.light.Lighter(0.3), tone.dark})),
                  Path(200, 100, "M0 56Q60 62 110 40T200 40V100H0Z", Vertical({tone.light, tone.dark})),
                  Path(200, 100, "M0 62Q40 48 100 72T200 70V100H0Z",
                       Vertical({tone.light.Mixed(tone.dark, 0.6), tone.dark.Mixed(tone.rim, 0.4)}))})
        .Scaled(width / 200, height / 100);
}

Drawing Rainbow(double width)
{
    Drawing bow(width, width / 2);
    double size = width;
    for (const Tone& tone : {kRed, kOrange, kGold, kGreen, kBlue, kViolet}) {
        // Each ring is centred on the bottom edge, so just its upper half shows. The radius falls
        // by 0.03 of the width per ring while the band is 0.032 thick; the small overlap closes
        // the seams.
        bow = bow.AtHeight(0, Ring(size, width * 0.032, tone.light));
        size -= width * 0.06;
    }
    return bow.Masked(Box(width, width / 2, 0, Vertical({kWhite, kWhite, kWhite, kClear})));
}

Drawing Mask(double opacity, double width, double height)
{
    return Box(width, height, 0, Color(0x0b0620, opacity));
}

} // namespace art
