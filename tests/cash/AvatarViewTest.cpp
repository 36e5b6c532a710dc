// The player's picture as the network brings it, through the view that shows it.
#include "cash/common/AvatarView.h"
#include "engine/scene/Scene.h"
#include "engine/services/Files.h"
#include "engine/services/KeyValueStore.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "platform/desktop/DesktopJava.h"
#include "support/LargePictures.h"
#include "support/PeakMemory.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

constexpr const char* kFrame = "RedEnvelope/Select_ShowProfile_DefaultPicFrame.png";

TEST(AvatarView, OneFarLargerThanAnAvatarIsRefusedWithoutTheMemoryThatItClaims)
{
    const struct {
        const char* name;
        std::string bytes;
        bool shown;
    } avatars[] = {
        {"a compression bomb", PngBomb(), false},
        {"a large JPEG", LargeJpeg(), false},
        {"the stand-in's own", "", true},
    };
    for (const auto& [name, bytes, shown] : avatars) {
        dev::HeadlessGame game;
        if (!bytes.empty()) {
            ASSERT_TRUE(engine::WriteFile(game.OverlayFolder() / "Desktop/Avatar.png", bytes));
            // The stand-ins that serve the avatar are made for the next launch as the game stands ready.
            game.Stop();
        }
        ASSERT_TRUE(game.Launch());
        engine::GetStore().SetInt(desktop::DesktopJava::kAuthorisedKey, 1);
        engine::ReplaceScene(engine::Make<engine::Scene>());
        game.Step();

        const double grewMiB = PeakGrowthMiB([&game] {
            AvatarView::AddTo(engine::RunningScene(), {320, 480});
            game.Wait(1);
        });
        EXPECT_EQ(dev::IsVisible(kFrame), shown) << name;
        EXPECT_LT(grewMiB, 64) << name;
        EXPECT_THAT(game.Errors(), testing::IsEmpty()) << name;
    }
}

} // namespace
