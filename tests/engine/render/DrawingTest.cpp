/*
 * Draws small scenes on the 100 x 100 screen and compares the captured pixels, and at times the
 * number of draw calls, with what they should be. The fixture provides a red picture as large as
 * the screen and a sheet that is green on the left and blue on the right; Block gives plain
 * rectangles. Captures count rows from the top and nodes count up from the bottom, so the helpers
 * convert between them. The tests go through ordering, batching, clipping, text, shaders, cameras
 * and scene changes.
 */
#include "engine/EngineTest.h"
#include "engine/animation/MotionStreak.h"
#include "engine/nodes/Canvas.h"
#include "engine/nodes/PolygonNode.h"
#include "engine/nodes/ScrollView.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/Caches.h"
#include "engine/scene/Camera.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/RichText.h"

using namespace engine;
using namespace engine::colors;

namespace {

class DrawingTest : public EngineTest {
protected:
    struct Probe {
        int x;
        int y; ///< Up from the bottom, like the nodes'.
        Color color;
    };

    DrawingTest()
    {
        WritePicture("red.png", kSide, kSide, kRed);
        WritePicture("sheet.png", 40, 20, kGreen, kBlue);
    }

    void ExpectPixels(std::initializer_list<Probe> probes)
    {
        const Image image = director.Capture();
        ASSERT_FALSE(image.IsEmpty());
        for (const auto& [x, y, color] : probes) {
            // Row 0 of a capture is the top, so y becomes 99 - y.
            EXPECT_EQ(image.At(x, kSide - 1 - y), color) << "at " << x << ", " << y;
        }
    }

    /// The box round the pixels of a colour.
    Rect Extent(Color color)
    {
        const Image image = director.Capture();
        std::vector<Vec2> points;
        for (int i = 0; i < kSide * kSide; ++i) {
            if (image.pixels[i] == color) {
                points.emplace_back(i % kSide, kSide - 1 - i / kSide);
            }
        }
        // The points are pixel positions rather than edges, so a strip 30 pixels wide gives a
        // width of 29.
        return Rect::Around(points);
    }

    static Ref<Node> Block(Color color, Rect box) { return Hold(Make<PolygonNode>()->AddRect(box, color)); }
};

TEST_F(DrawingTest, OrderIsGlobalZThenLocalZThenInsertion)
{
    // The global z outranks the local -9, so yellow is on top although it was added first.
    Root().Add(Block(kYellow, {0, 0, 10, 100}), -9).SetGlobalZ(1);
    // The children added later lie over the earlier ones, so at 15 blue hides green. White, at z
    // -1, goes beneath its own parent and shows just beyond the red. The grey block is hidden
    // along with its parent.
    Node& parent = Root().Add(Block(kRed, {0, 0, 60, 100}));
    parent.Add(Block(kGreen, {0, 0, 40, 100}));
    parent.Add(Block(kBlue, {0, 0, 20, 100}));
    parent.Add(Block(kWhite, {0, 0, 80, 100}), -1);
    parent.Add<Node>().Hidden().Add(Block(kGray, {0, 0, 100, 100}));
    ExpectPixels({{5, 5, kYellow}, {15, 5, kBlue}, {30, 5, kGreen}, {50, 5, kRed}, {70, 5, kWhite}, {90, 5, kBlack}});
}

TEST_F(DrawingTest, SpritesFlipTintFadeAddAndRepeat)
{
    Root().Add<Sprite>("sheet.png").At(20, 10).SetFlippedX();
    // 51 of 255 is a fifth, so green over black becomes 51. The white child keeps its full
    // strength, so fading does not pass down to children.
    Root().Add<Sprite>("sheet.png").At(20, 30).Faded(51).Add(Block(kWhite, {0, 0, 5, 5}));
    // The tint multiplies: 255 * 102 / 255 = 102.
    Root().Add<Sprite>("sheet.png").At(20, 50).Tinted({0, 102, 0});
    Root().Add(Block(kRed, {0, 60, 40, 20}));
    // Adds green to the red block beneath, which gives yellow.
    Root().Add<Sprite>("sheet.png").At(20, 70).SetBlend(Blend::Additive);
    // The 40-wide sheet repeats from the left edge. Pixel 50 is 10 into the second copy and so
    // green, pixel 70 is 30 into it and so blue.
    Root().Add<Sprite>("sheet.png").Tile({100, 20}).At(50, 90);
    ExpectPixels({{10, 10, kBlue},
                  {10, 30, {0, 51, 0}},
                  {2, 22, kWhite},
                  {10, 50, {0, 102, 0}},
                  {10, 70, kYellow},
                  {50, 90, kGreen},
                  {70, 90, kBlue}});
}

TEST_F(DrawingTest, SmallPicturesShareOneDrawCallAndThoseOffScreenAreCulled)
{
    for (int i = 0; i < 50; ++i) {
        const std::string name = std::to_string(i) + ".png";
        WritePicture(name, 2, 30 + i, {i, 0, 0});
        // Each strip is 2 wide, so pixels 42 and 43 belong to picture 21. Blend modes alternate,
        // and still must not split the draw call.
        Root().Add<Sprite>(name).At(2 * i + 1, 50).SetBlend(i % 2 ? Blend::Additive : Blend::Normal);
        Root().Add<Sprite>(name).At(-50, 50);
    }
    ExpectPixels({{0, 50, {0, 0, 0}}, {43, 50, {21, 0, 0}}, {44, 50, {22, 0, 0}}, {99, 50, {49, 0, 0}}});
    EXPECT_EQ(director.LastFrame().drawCalls, 1);
    // Two triangles for each of the 50 visible pictures; their twins at -50 add none.
    EXPECT_EQ(director.LastFrame().triangles, 100);
}

TEST_F(DrawingTest, ADrawCallTakesLaterPicturesOfItsTextureUnlessSomethingBetweenOverlapsThem)
{
    // Too large for a shared page, so it has a texture of its own.
    WritePicture("big.png", 500, 400, kYellow);
    for (int i = 0; i < 5; ++i) {
        Root().Add<Sprite>("big.png").At(10 + 20 * i, 20).Scaled(0.02f);
        Root().Add<Sprite>("sheet.png").At(10 + 20 * i, 60);
    }
    ExpectPixels({{10, 20, kYellow}, {90, 20, kYellow}, {5, 60, kGreen}, {95, 60, kBlue}});
    // The pictures alternate between two textures but do not touch, so each texture's five can be
    // drawn together.
    EXPECT_EQ(director.LastFrame().drawCalls, 2);

    // The first of these can join the earlier yellow call and the sheet the second call. The last
    // overlaps the sheet and has to be drawn after it, which takes a third.
    Root().Add<Sprite>("big.png").At(50, 90).Scaled(0.02f);
    Root().Add<Sprite>("sheet.png").At(50, 90);
    Root().Add<Sprite>("big.png").At(50, 90).Scaled(0.02f);
    ExpectPixels({{50, 90, kYellow}, {35, 90, kGreen}, {65, 90, kBlue}});
    EXPECT_EQ(director.LastFrame().drawCalls, 3);
}

TEST_F(DrawingTest, WhatAnOpaquePictureCoversIsLeftOutButShowsThroughAHoleInIt)
{
    // Large enough to have an opaque texture of its own.
    WritePicture("cover.png", 500, 400, kGreen);
    Root().Add(Block(kRed, {0, 0, 100, 100}));
    // 500 * 0.2 and 400 * 0.25 are both 100, so the cover fills the screen and the red block needs
    // no drawing.
    Root().Add<Sprite>("cover.png").Scaled(0.2f, 0.25f).At(50, 50);
    ExpectPixels({{50, 50, kGreen}, {0, 0, kGreen}});
    EXPECT_EQ(director.LastFrame().drawCalls, 1);

    Root().RemoveAllChildren();
    Root().Add(Block(kRed, {0, 0, 100, 100}));
    Root().Add(Block(kBlue, {0, 0, 100, 10}));
    // The inverted stencil leaves a hole from 40 to 60. The cover no longer hides what is behind
    // it, so the red block has to be drawn again.
    ClipNode& hole = Root().Add<ClipNode>(Block(kClear, {40, 40, 20, 20})).SetInverted();
    hole.Add<Sprite>("cover.png").Scaled(0.2f, 0.25f).At(50, 50);
    ExpectPixels({{50, 50, kRed}, {41, 59, kRed}, {35, 50, kGreen}, {65, 50, kGreen}, {50, 5, kGreen}});
}

TEST_F(DrawingTest, OnlyAFileKeepsItsPixelsForTheNextTextureOfItsName)
{
    const auto plain = [](Color color) {
        // Gives textures of one name but different pixels, which must not be taken for each other.
        return Picture(std::make_shared<Texture>("glyph", Size(10, 10), [color] {
            return Image{10, 10, Image::Pixels(100, color)};
        }));
    };
    Root().Add<Sprite>(plain(kRed)).At(50, 50);
    Root().Add<Sprite>("red.png").Scaled(0.1f).At(20, 20);
    ExpectPixels({{50, 50, kRed}, {20, 20, kRed}});

    Root().RemoveAllChildren();
    Step();
    PurgeUnusedTextures();
    // The file is now green, yet red is expected below: the pixels read earlier are kept under its
    // name even after the purge. The generated texture is made anew and comes out blue.
    WritePicture("red.png", kSide, kSide, kGreen);
    Root().Add<Sprite>(plain(kBlue)).At(50, 50);
    Root().Add<Sprite>("red.png").Scaled(0.1f).At(20, 20);
    ExpectPixels({{50, 50, kBlue}, {20, 20, kRed}});
}

TEST_F(DrawingTest, PicturesSurviveThePagesBeingFilledAndStartedAfresh)
{
    const Ref<Scene> next = Make<Scene>();
    // This sprite gets its picture before the pages fill up, and is first shown after the change
    // of scene.
    next->Add<Sprite>("sheet.png").At(20, 10);
    Root().Add<Sprite>("sheet.png");
    WritePicture("big.png", 400, 400, kRed);
    for (int i = 0; i < 30; ++i) {
        // Made from bytes, each picture takes up room of its own instead of sharing one by name.
        Root().Add<Sprite>(Picture::FromBytes(Bytes("big.png")));
    }
    ExpectPixels({{10, 10, kRed}});
    // More than one call shows that the pictures did not fit on a single page.
    ASSERT_GT(director.LastFrame().drawCalls, 1);
    ReplaceScene(next);
    Step();
    ExpectPixels({{10, 10, kGreen}, {30, 10, kBlue}});
}

TEST_F(DrawingTest, ClipsNestInvertAndHonourTheAlphaThreshold)
{
    WritePicture("half.png", 20, 20, kWhite, kClear);
    // The stencil is fully transparent and still clips, because without a threshold its shape
    // counts and not its alpha.
    ClipNode& outer = Root().Add<ClipNode>(Block(kClear, {10, 10, 80, 80}));
    // With a threshold the white half of the picture is the stencil. Inverted, that half from 40
    // to 50 is cut out, while the clear half lets red through.
    ClipNode& hole = outer.Add<ClipNode>(Make<Sprite>("half.png")).SetInverted().SetAlphaThreshold(0.5f);
    // A stencil runs its actions like other nodes, so it is in place only after the step below.
    hole.Stencil()->Run(Place({50, 50}));
    hole.Add<Sprite>("red.png").At(50, 50);
    // Of the 20 rows the outer clip leaves 10 to 19, so (50, 15) is green and (50, 5) stays black.
    outer.Add(Block(kGreen, {0, 0, 100, 20}));
    Root().Add(Block(kBlue, {0, 95, 100, 5}));
    Step();
    ExpectPixels({{5, 50, kBlack},
                  {20, 50, kRed},
                  {45, 50, kBlack},
                  {55, 50, kRed},
                  {50, 15, kGreen},
                  {50, 5, kBlack},
                  {50, 97, kBlue}});
}

TEST_F(DrawingTest, AScrollViewClipsToItsBox)
{
    Root().Add<ScrollView>(Size(30, 20)).At(10, 40).Container().Add<Sprite>("red.png");
    // Pixels 10 to 39 across and 40 to 59 up, hence 29 and 19.
    EXPECT_EQ(Extent(kRed), Rect(10, 40, 29, 19));
}

TEST_F(DrawingTest, ACanvasOfAConcavePolygonIsUprightAndServesAsAStencil)
{
    const Ref<PolygonNode> shape = Make<PolygonNode>();
    // An L standing on its left leg, with the inner corner at (40, 60). The pixel (50, 50) would
    // be filled if the corner were bridged, and (80, 20) if the canvas were upside down.
    shape->AddPolygon({{0, 0}, {0, 100}, {100, 100}, {100, 60}, {40, 60}, {40, 0}});
    const Ref<Canvas> canvas = Make<Canvas>(Size(100, 100));
    canvas->Paint(shape).At(50, 50);
    // The canvas is a full square, so it takes the alpha threshold to make the painted shape the
    // stencil.
    Root().Add<ClipNode>(canvas).SetAlphaThreshold(0.1f).Add<Sprite>("red.png").At(50, 50);
    ExpectPixels({{20, 20, kRed}, {80, 80, kRed}, {50, 50, kBlack}, {80, 20, kBlack}});
}

TEST_F(DrawingTest, ProgressFillsFromItsStart)
{
    using enum ProgressBar::Fill;
    // At 30 per cent the straight fills end at 30 from their side. The round ones cover 108
    // degrees from the top, 18 past the horizontal, and meet x = 95 at a height of about 50 - 45 *
    // tan 18 = 35, between the two probes.
    const std::tuple<ProgressBar::Fill, Vec2, Vec2> cases[] = {
        {LeftToRight, {28, 50}, {32, 50}}, {RightToLeft, {72, 50}, {68, 50}}, {BottomToTop, {50, 28}, {50, 32}},
        {TopToBottom, {50, 72}, {50, 68}}, {Clockwise, {95, 40}, {95, 30}},   {CounterClockwise, {5, 40}, {5, 30}}};
    for (const auto& [fill, inside, outside] : cases) {
        Root().RemoveAllChildren();
        Root().Add<ProgressBar>("red.png", fill).At(50, 50).Run(ProgressTo(0, 30));
        Step();
        ExpectPixels({{int(inside.x), int(inside.y), kRed}, {int(outside.x), int(outside.y), kBlack}});
    }
}

TEST_F(DrawingTest, BitmapLabelsKernWrapAndFollowTheirText)
{
    Write("sheet.fnt", kFont);
    // Two letters of 20 with one gap of 10 make 50. The B is 10 tall and set 10 down, so it fills
    // the lower half of the line.
    Label& label = Root().Add<BitmapLabel>("sheet.fnt", "AB").Anchored(anchors::kBottomLeft).SetKerning(10);
    EXPECT_EQ(label.ContentSize(), Size(50, 20));
    // The map starts at '0', so '1' is the second cell, blue, and '0' the first, green.
    Root().Add<CharMapLabel>("sheet.png", Size(20, 20), '0', "10").At(20, 90);
    ExpectPixels(
        {{10, 15, kGreen}, {25, 5, kBlack}, {40, 5, kBlue}, {40, 15, kBlack}, {10, 90, kBlue}, {30, 90, kGreen}});

    // On one line the text would be 40 + 5 + 60 = 105, over the limit of 70. It breaks into lines
    // of 40 and 60, and aligned to the right the shorter one starts at 20.
    label.SetKerning(0).SetWrapWidth(70).SetAlign(Align::Right).SetText("AA AAA");
    EXPECT_EQ(label.ContentSize(), Size(60, 40));
    ExpectPixels({{10, 30, kBlack}, {30, 30, kGreen}, {10, 10, kGreen}});
}

TEST_F(DrawingTest, ALabelFitsItsBoxByLinesThenByScaleDownToItsFloorThenByCutting)
{
    Write("dots.fnt",
          std::string(kFont) + "char id=46 x=0 y=0 width=5 height=5 xoffset=0 yoffset=15 xadvance=5 page=0\n");
    struct Case {
        std::string text;
        float floor;
        float scale;
        std::string drawn;
        Size size;
    };
    // A is 20 wide, a blank and a dot 5, a line 20 tall; the box is 100 by 50.
    const Case cases[] = {
        {"AA AA", 0.5f, 1, "AA AA", {85, 20}},
        {"AAAA AAAA", 0.5f, 1, "AAAA AAAA", {80, 40}},
        {"AAA.AAA", 0.5f, 1, "AAA.AAA", {65, 40}},
        {"AAAA AAAA AAAA", 0.5f, 50.0f / 60, "AAAA AAAA AAAA", {80, 60}},
        {"AAAA AAAA AAAA", 0.9f, 0.9f, "AAAA AAAA...", {95, 40}},
        {"AB", 0.9f, 1, "AB", {40, 20}},
    };
    Label& label = Root().Add<BitmapLabel>("dots.fnt", "");
    // Three lines of AAAA are 60 tall, so 50 / 60 = 0.83 fits the box if the floor allows it. With
    // a floor of 0.9 the box holds about 111 by 55 unscaled units: two lines, the second cut to 80
    // + 15 = 95. The last case shows that one label, used throughout, goes back to its full scale.
    for (const Case& wanted : cases) {
        label.FitBox({100, 50}, wanted.floor).SetText(wanted.text);
        EXPECT_NEAR(label.Scale(), wanted.scale, 0.01f) << wanted.text;
        EXPECT_EQ(label.DrawnText(), wanted.drawn) << wanted.text;
        EXPECT_EQ(label.ContentSize(), wanted.size) << wanted.text;
        EXPECT_LE(label.Height() * label.Scale(), 50) << wanted.text;
        EXPECT_EQ(label.Text(), wanted.text);
    }
}

TEST_F(DrawingTest, TrueTypeTextLiesWithinItsBoxAndRichTextKeepsItsColours)
{
    TtfLabel& label = Root().Add<TtfLabel>("Arial", 30, "H金").At(50, 75).Tinted(kYellow);
    const Rect ink = Extent(kYellow);
    // The intersection equals the ink just when no ink lies outside the label's box.
    EXPECT_EQ(label.WorldBox().Intersection(ink), ink);
    // The ink has to span most of the width, so a missing glyph would be noticed.
    EXPECT_GT(ink.width, 0.8f * label.Width());

    RichText& rich =
        Root().Add<RichText>("<font color='#ff0000'><b>HH</b></font> <i>H&lt;", TextStyle{.color = kGreen});
    // The box is too narrow for one line, so the green text wraps to below the red.
    rich.SetBox({50, 60}).At(50, 30);
    EXPECT_EQ(rich.Describe(), "HH H<");
    EXPECT_GT(Extent(kRed).y, Extent(kGreen).Top());
    EXPECT_FALSE(Extent(kGreen).IsEmpty());
}

TEST_F(DrawingTest, AShaderGetsItsUniformsAndTextures)
{
    const auto shader = Shader::FromSource("mix", R"(
        varying vec2 v_texCoord; uniform sampler2D u_texture, u_other; uniform float u_share;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord) + u_share * texture2D(u_other, v_texCoord); })");
    shader->SetTexture("u_other", "sheet.png");
    // A fifth of 255 is 51, added to the red from the green half on the left and the blue half on
    // the right.
    shader->SetUniform("u_share", 0.2f);
    Root().Add<Sprite>("red.png").At(50, 50).SetShader(shader);
    ExpectPixels({{25, 50, {255, 51, 0}}, {75, 50, {255, 0, 51}}});
}

TEST_F(DrawingTest, AShaderThatCannotBeBuiltSaysWhy)
{
    // The second, a file cut short before its main, compiles and fails only when it is linked.
    const std::pair<std::string, const char*> cases[] = {
        {"void main() { gl_FragColor = vec4(1.0) }", "fragment shader: "},
        {"varying vec2 v_texCoord;\nuniform float u_dH;\n", "link: "},
    };
    for (const auto& [source, reason] : cases) {
        errors.lines.clear();
        Sprite& sprite = Root().Add<Sprite>("red.png").At(50, 50);
        sprite.SetShader(Shader::FromSource("broken.fsh", source));
        // Capturing draws the sprite, which needs the shader to be built.
        director.Capture();
        // A message that ended in a colon and a blank would have lost the reason it is meant to
        // give.
        EXPECT_THAT(errors.lines, ElementsAre(testing::AllOf(HasSubstr("Cannot build the shader broken.fsh: "),
                                                             HasSubstr(reason), Not(testing::EndsWith(": ")))))
            << source;
        sprite.RemoveFromParent();
        ForgetLoggedErrors();
    }
}

TEST_F(DrawingTest, OnATiltedNodeDrawingClippingAndHitTestsAgree)
{
    ScrollView& view = Root().Add<ScrollView>(Size(60, 60)).At(20, 20);
    view.SetRotationX(-50);
    // At 300 across, the sprite more than fills the view, so the edge of the red is the edge of
    // the clipping.
    view.Container().Add<Sprite>("red.png").Scaled(3);
    const Image image = director.Capture();
    int disagreements = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
        const int column = i % kSide;
        const int row = i / kSide;
        // Tests the middle of the pixel, with the row turned to count up from the bottom: row 0 is
        // at 99.5.
        const Vec2 middle(column + 0.5f, kSide - row - 0.5f);
        disagreements += view.HitTest(middle) != (image.pixels[i] == kRed);
    }
    // Pixels right on the slanted edges may fall either way.
    EXPECT_LE(disagreements, 2);
    // This lies outside the untilted box, which starts at 20: the near bottom edge is drawn
    // larger. The point below lies inside that box, but the far side has shrunk away from it.
    EXPECT_TRUE(view.HitTest({14, 26}));
    EXPECT_FALSE(view.HitTest({22, 60})) << "the top recedes";
}

TEST_F(DrawingTest, ASecondCameraDrawsItsOwnNodesFromItsOwnDistance)
{
    Camera& camera = Root().Add<Camera>();
    // From twice the distance things look half as large, so the 100-wide picture covers 25 to 74.
    camera.SetDepth(2 * camera.Depth());
    Root().Add(Block(kGreen, {0, 0, 50, 50}));
    Root().Add<Sprite>("red.png").At(50, 50).SetCameraMask(kSecondCameraFlag);
    EXPECT_EQ(Extent(kRed), Rect(25, 25, 49, 49));
    // Both pictures cover this pixel, and the green of the first camera lies on top.
    ExpectPixels({{40, 40, kGreen}});
    camera.RemoveFromParent();
    // Without its camera the masked sprite is not drawn at all.
    ExpectPixels({{60, 60, kBlack}});
}

TEST_F(DrawingTest, AFadeCoversTheSceneButNotTheOverlay)
{
    Root().Add<Sprite>("red.png").At(50, 50);
    director.Overlay().Add(Block(kGreen, {0, 0, 10, 10}));
    ReplaceScene(Make<Scene>(), {1, kBlue});
    Step(13);
    // The fade takes half its second to cover the old scene. Twelve of those 30 steps are done, so
    // blue is at 0.4 * 255 = 102 and red is left with 153. The overlay stays pure green.
    ExpectPixels({{50, 50, {153, 0, 102}}, {5, 5, kGreen}});
}

TEST_F(DrawingTest, TheBarsRoundAShownAllDesignCarryItsEdgesOn)
{
    // Half as wide as the screen: a bar of 25 pixels on either side.
    director.SetDesignResolution({50, 100}, ResolutionPolicy::ShowAll);
    Root().Add(Block(kRed, {0, 0, 25, 100}));
    Root().Add(Block(kBlue, {25, 0, 25, 100}));
    Root().Add(Block(kGreen, {10, 40, 30, 20}));
    // The green block stops 10 short of both sides, so the bars take red and blue from the edges
    // and no green.
    ExpectPixels({{5, 50, kRed}, {30, 50, kRed}, {40, 50, kGreen}, {70, 50, kBlue}, {95, 50, kBlue}});
    // Twice as wide: a bar of 25 pixels above and below, each taking the colours of its edge.
    director.SetDesignResolution({100, 50}, ResolutionPolicy::ShowAll);
    // The design now ends at a height of 50 and cuts through the green block, so the upper bar
    // carries green on at 20. At the lower edge, nothing is drawn beyond 50, and the bar is black
    // there.
    ExpectPixels({{5, 10, kRed}, {30, 10, kBlue}, {70, 10, kBlack}, {5, 90, kRed}, {20, 90, kGreen}, {45, 90, kBlue}});
}

TEST_F(DrawingTest, AStreakTrailsItsNodeAndFades)
{
    Root().Add<MotionStreak>(1.0f, 1.0f, 10.0f, kWhite, "red.png").At(10, 50).Run(MoveBy(0.2f, {80, 0}));
    Step(12);
    const Image image = director.Capture();
    // The node passed 30 earlier than 80, so the streak has faded further there.
    EXPECT_GT(image.At(80, 50).r, image.At(30, 50).r);
    EXPECT_GT(image.At(30, 50).r, 0);
    // Ten rows off the path, outside the streak's width.
    EXPECT_EQ(image.At(50, 40), kBlack);
    // One step more than the second the streak takes to fade.
    Step(61);
    ExpectPixels({{80, 50, kBlack}});
}

} // namespace
