/*
 * Launches the viewer in its skeleton mode and its cloud mode and compares the nodes on screen
 * with the editor settings they were made from. Each test builds its own game because the mode is
 * fixed at launch. AllShown gathers the shown nodes of one type in drawing order, which lets the
 * tests match nodes to settings by index.
 */
#include "data/CConfigFileMgr.h"
#include "engine/animation/Armature.h"
#include "engine/render/Shader.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "tools/viewers/SkeletonViewerLayer.h"
#include "tools/viewers/SpriteWithHsl.h"

#include <gmock/gmock.h>

namespace {

constexpr int kSkeletonMode = 4;
constexpr int kCloudsMode = 5;

GameOptions InMode(int mode)
{
    return {.mode = mode, .frameSize = FrameSize{640, 960}};
}

/// Back to front.
template <class T>
std::vector<const T*> AllShown()
{
    std::vector<const T*> found;
    // The cast also accepts types derived from T. The pointers are borrowed from the scene, so
    // they hold only while their nodes do.
    dev::ForEachShown([&found](engine::Node& node, int) {
        if (const auto* match = dynamic_cast<const T*>(&node))
            found.push_back(match);
    });
    return found;
}

TEST(SkeletonViewer, PlaysTheSkeletonInTheMiddleAndLoopsItOnlyFor100)
{
    dev::HeadlessGame game{InMode(kSkeletonMode)};
    game.Launch();
    EditorConfig& editor = CConfigFileMgr::instance()->Editor;
    // The first skeleton must have been made under 100 for the later comparison to mean anything.
    ASSERT_EQ(editor.SkeletonCircle, 100);
    const engine::Armature* looping = dev::FindShown<engine::Armature>();
    ASSERT_NE(looping, nullptr);
    EXPECT_EQ(looping->Position(), engine::Vec2(320, 480));
    EXPECT_FLOAT_EQ(looping->Scale(), 0.8f);

    // SetModel adds one more skeleton, which follows the setting of that moment. The three thus
    // stand for 100, 1 and 0 in that order.
    for (const int circle : {1, 0}) {
        editor.SkeletonCircle = circle;
        SkeletonViewerLayer::g_SkeletonViewMgr->SetModel(SkeletonViewerLayer::kModelSkeleton);
    }
    // Ten seconds outlast one pass of the animation, so what still plays must be looping.
    game.Wait(10);
    const std::vector<const engine::Armature*> skeletons = AllShown<engine::Armature>();
    ASSERT_EQ(skeletons.size(), 3u);
    EXPECT_TRUE(skeletons[0]->IsPlaying());
    EXPECT_FALSE(skeletons[1]->IsPlaying());
    EXPECT_FALSE(skeletons[2]->IsPlaying());
}

TEST(SkeletonViewer, ShowsTheCloudsFlippedAndTintedAsListed)
{
    dev::HeadlessGame game{InMode(kCloudsMode)};
    game.Launch();
    const std::vector<CloundDes>& listed = CConfigFileMgr::instance()->Editor.Clounds;
    const std::vector<const SpriteWithHsl*> clouds = AllShown<SpriteWithHsl>();
    // Equal sizes are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(clouds.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const CloundDes& record = listed[i];
        const SpriteWithHsl& cloud = *clouds[i];
        EXPECT_EQ(cloud.Position(), engine::Vec2(record.X, record.Y)) << i;
        EXPECT_EQ(cloud.IsFlippedX(), record.FlipX != 0) << i;
        EXPECT_EQ(cloud.IsFlippedY(), record.FlipY != 0) << i;
        const auto& uniforms = cloud.GetShader()->Uniforms();
        EXPECT_FLOAT_EQ(uniforms.at("u_dH").front(), static_cast<float>(record.H)) << i;
        EXPECT_FLOAT_EQ(uniforms.at("u_dS").front(), static_cast<float>(record.S)) << i;
        EXPECT_FLOAT_EQ(uniforms.at("u_dL").front(), static_cast<float>(record.L)) << i;
    }
}

} // namespace
