// The baker's files, as the build leaves them, read by the engine's own loaders.
#include "engine/Engine.h"
#include "engine/render/Shader.h"
#include "engine/services/Services.h"
#include "engine/text/CharMapLabel.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace engine {
namespace {

using testing::IsEmpty;

// Runs real game resources through the engine's loaders and checks that each gives a visible or
// audible result with nothing logged as an error. The fixture builds services and a director for
// every test, and starts each with an empty error list. The picture test makes one node per kind
// of file and hands it to the pixel counter, which shows it alone on the scene. The sound test
// needs only the services' audio.
class BakedResourceTest : public testing::Test {
protected:
    static constexpr Size kScreen{400, 400};

    // The body runs after the members below are built, so lines logged during their start-up are
    // dropped too.
    BakedResourceTest() { ForgetLoggedErrors(); }

    /// How many pixels the node draws in anything but the background's black, some frames after it is shown.
    int Inked(Node& node)
    {
        // The previous node must go first, or its pixels would count for this one.
        RunningScene().RemoveAllChildren();
        RunningScene().Add(Hold(node)).At(kScreen.width / 2, kScreen.height / 2);
        // Particles and animations may show little on their first frame, so they get twenty to
        // develop.
        for (int frame = 0; frame < 20; ++frame)
            director.Step();
        const Image image = director.Capture();
        return static_cast<int>(
            std::ranges::count_if(image.pixels, [](Color pixel) { return pixel != colors::kBlack; }));
    }

    // Members are built in this order and destroyed in reverse: the director goes first, then the
    // services, and the error list outlives both.
    LoggedErrors errors;
    Services services{{.resources = GLIMMIX_RESOURCES_DIR, .useAudioDevice = true}};
    Director director{kScreen};
};

TEST_F(BakedResourceTest, EveryKindOfFileLoadsAndShows)
{
    // Two of the kinds below look up a frame by name, so the atlas has to be loaded before they
    // are made.
    ASSERT_TRUE(LoadAtlas("New_GameElement.plist"));
    const struct {
        const char* kind;
        std::function<Ref<Node>()> make;
    } kinds[] = {
        {"png", [] { return Make<Sprite>("MainMenuLayer/Main_Logo.png"); }},
        {"jpg", [] { return Make<Sprite>("GameEditor/ui_Editor_Bg.jpg"); }},
        {"atlas frame", [] { return Make<Sprite>(Picture::Frame("Element_3.png")); }},
        {"bitmap font", [] { return Make<BitmapLabel>("shop/New/Shop_RewardIcon_NumFont.fnt", "x38"); }},
        {"character map",
         [] { return Make<CharMapLabel>(Picture("GameCommon/ui_Number_Award.png"), Size(43, 55), '0', ":90"); }},
        {"display face", [] { return Make<TtfLabel>("fonts/504-CAI978.TTF", 40, "Glimmix"); }},
        {"Chinese face", [] { return Make<TtfLabel>("fonts/msyh.ttf", 40, "金币"); }},
        {"particles", [] { return Make<Particles>("Award/Fireworks_Red.plist"); }},
        {"animation", [] { return Hold(Make<Armature>("Loading/GirlFlying.ExportJson")->Play(0)); }},
        {"skeleton", [] { return Hold(Make<Skeleton>("Viewers/Balloon.json")->Play(0)); }},
        {"shader",
         [] {
             const Ref<Sprite> gem = Make<Sprite>(Picture::Frame("Element_3.png"));
             const auto shader = Shader::FromFile("colorHSL.fsh");
             shader->SetUniform("u_dH", 120.0f);
             gem->SetShader(shader);
             return gem;
         }},
    };
    for (const auto& [kind, make] : kinds) {
        const Ref<Node> node = make();
        // The screen has 400 x 400 = 160,000 pixels, so a node must ink more than a quarter of a
        // percent of it.
        EXPECT_GT(Inked(*node), 400) << kind;
    }
    EXPECT_THAT(errors.lines, IsEmpty());
}

TEST_F(BakedResourceTest, SoundsDecodeAndTakeTheirTime)
{
    // The tests' silent device decodes every sound that it is given, as a sound card would.
    Audio& audio = GetAudio();
    const Audio::EffectId effect = audio.PlayEffect("sound/GiftBoxOpen.mp3");
    audio.PlayMusic("sound/MainMenuBg.mp3", true);
    // Both sounds must still be playing after an update, not merely have been started.
    audio.Update();
    EXPECT_TRUE(audio.IsEffectPlaying(effect));
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_THAT(errors.lines, IsEmpty());
}

} // namespace
} // namespace engine
