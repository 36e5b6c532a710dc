/*
 * Fills the running scene with one sample of several asset kinds, from sprites, fonts and
 * particles to an armature, and below the texts a grid of frames from one atlas. The arguments are
 * ignored.
 */
#include "drive/Screens.h"
#include "engine/Engine.h"
#include "engine/text/CharMapLabel.h"

namespace drive {
namespace {

using namespace engine;

/// One of each kind of file that the baker writes, as the engine shows it.
void OpenSampler(Session&, Arguments&)
{
    Scene& scene = RunningScene();
    scene.Add<Sprite>("GameLayer/Game_Bg.png").At(320, 480).Scaled(1.5f);
    scene.Add<BitmapLabel>("Sampler/Count.fnt", "Level 128  ¥1,250.30  09:45").At(320, 900);
    scene.Add<CharMapLabel>("Sampler/Digits.png", Size{20, 30}, '0', "12:34567").At(160, 840);
    scene.Add<TtfLabel>("fonts/msyh.ttf", 28, "Hello 你好").At(460, 840);
    scene.Add<Particles>("Sampler/Trail.plist").At(520, 300);
    scene.Add<Armature>("Sampler/Gift.ExportJson").At(260, 330).Play(1);

    // Loaded before the loop, which looks its frames up by name.
    LoadAtlas("New_GameElement.plist");
    const std::vector<std::string> frames{"1",        "2",        "3",        "4",         "5",           "6",      "7",
                                          "line_1_0", "line_1_1", "square_1", "triggle_1", "butterfly_1", "Rainbow"};
    constexpr int kColumns = 7;
    int index = 0;
    for (const std::string& frame : frames) {
        // Rows fill from the left and go downwards, seven to a row: "square_1" has index 9, so
        // column 2 and row 1, which puts it at (236, 650).
        scene.Add<Sprite>(Picture::Frame("Element_" + frame + ".png"))
            .At(68 + 84 * (index % kColumns), 740 - 90 * (index / kColumns));
        ++index;
    }
}

const Screens kScreens{{"Sampler", {""}, OpenSampler}};

} // namespace
} // namespace drive
