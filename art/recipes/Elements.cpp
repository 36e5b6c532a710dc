// The pieces on the board: gems, specials and the white flashes that cover them.

#include "kit/Kit.h"

namespace art {
namespace {

constexpr int kTransformationFrames = 14;

Drawing White(const Drawing& piece)
{
    return piece.Scaled(0.9).Tinted(kWhite).Glow(kWhite, 5).On(kElementSize, kElementSize);
}

/// The board hangs green gems six points low, so their frame carries them high.
Drawing GemOnBoard(int color)
{
    return color == 2 ? Drawing(kElementSize, kElementSize).With(Gem(color, 78), 0, 4) : Gem(color);
}

/// A special belongs to no colour in play, where the first of each family is shown; the editor shows the others.
void AddSpecials(std::vector<AtlasFrame>& frames, int color)
{
    const auto tone = [color](const Tone& inPlay) { return color == 1 ? inPlay : GemTone(color); };
    const Drawing line = Charged(LineRocket(kElementSize, tone(kRed)));
    frames.insert(frames.end(),
                  {{Numbered("Element_square_%d.png", color), Charged(Bomb(kElementSize, tone(kRed)))},
                   {Numbered("Element_triggle_%d.png", color), Charged(ThornBall(kElementSize, tone(kViolet)))},
                   {Numbered("Element_butterfly_%d.png", color), Charged(Butterfly(kElementSize, tone(kTeal)))},
                   {Numbered("Element_line_%d_0.png", color), line},
                   {Numbered("Element_line_%d_1.png", color), line.Rotated(90)}});
}

void ElementAtlas(Book& out)
{
    // The first white frame also covers specials and other colours, so it is a bubble through which they show.
    const Color veil = kWhite.Alpha(0.2);
    const Drawing flash =
        Disc(kElementSize, Radial({veil, veil, veil, veil, kWhite.Alpha(0.4), kWhite.Alpha(0.9), kClear}));
    std::vector<AtlasFrame> frames{
        {"Element_Rainbow.png", Charged(RainbowBall())},
        {"Element_Rainbow_White.png", White(RainbowBall())},
        {"Element_White_Bomb.png", White(Bomb())},
        {"Element_White_Lucky.png", White(CoinBag(kElementSize))},
        {"Element_White_ChangeColor.png", White(Gem(2))},
        {"Follow_Move_Star.png", Halo(56).With(Sparkle(56, kSunlight))},
    };
    for (int color = 1; color <= kGemColors; ++color) {
        frames.push_back({Numbered("Element_%d.png", color), GemOnBoard(color)});
        frames.push_back({Numbered("Element_White_%d.png", color), color == 1 ? flash : White(Gem(color))});
        AddSpecials(frames, color);
    }
    out.Atlas("New_GameElement.plist", frames);
    // The home screen loads the same frames under another name.
    out.Atlas("Game_Elements.plist", frames);
}

/// A flash that opens into a ring of sparks as a gem turns into a special.
Drawing Transformation(double progress)
{
    constexpr double kSize = 150;
    const double fade = 1 - progress * progress;
    const double radius = 18 + 44 * progress * (2 - progress);
    Drawing frame = Drawing(kSize, kSize)
                        .With(Halo(90 + 60 * progress, kSunlight.Alpha(fade)).Faded(1 - progress))
                        .With(Ring(radius * 1.8, 1 + 7 * (1 - progress), kWhite.Alpha(fade)));
    for (int spark = 0; spark < 8; ++spark) {
        const Point at = Polar(radius, 45 * spark + 50 * progress);
        frame = frame.With(Sparkle(6 + 26 * fade, kSunlight), at.x, at.y);
    }
    return frame;
}

void TransformationAtlas(Book& out)
{
    std::vector<AtlasFrame> frames;
    for (int frame = 1; frame <= kTransformationFrames; ++frame) {
        frames.push_back(
            {Numbered("Transfermation_%d.png", frame), Transformation((frame - 1.0) / kTransformationFrames)});
    }
    out.Atlas("GenerateItems.plist", frames);
}

/// The same pieces as level targets on the panels.
void TargetIcons(Book& out)
{
    for (int color = 1; color <= kGemColors; ++color) {
        out.Picture(Numbered("ChooseItemLayer/Element_%d.png", color), Gem(color));
    }
    out.Picture("ChooseItemLayer/SpecialElement_Arrow_1.png", LineRocket().Rotated(90));
    out.Picture("ChooseItemLayer/SpecialElement_Bomb.png", Bomb());
    out.Picture("ChooseItemLayer/SpecialElement_Butterfly.png", Butterfly());
    out.Picture("ChooseItemLayer/SpecialElement_Elvesking.png", RainbowBall());
    out.Picture("ChooseItemLayer/SpecialElement_Thornball.png", ThornBall());
}

const Recipes kRecipes{ElementAtlas, TransformationAtlas, TargetIcons};

} // namespace
} // namespace art
