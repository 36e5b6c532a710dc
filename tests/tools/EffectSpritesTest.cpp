/*
 * Runs the effect sprites in a headless game and checks them by captured pixels, shader uniforms
 * and the children of their parent node. The fixture launches the game in the growth mode, whose
 * scene already shows a GrowingSprite; the other sprites are created by the tests and added to
 * nodes of the running scene. Time moves only through Wait and Step, so each expectation belongs
 * to a known moment.
 */
#include "data/CConfigFileMgr.h"
#include "engine/Engine.h"
#include "engine/app/Director.h"
#include "engine/render/Shader.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "tools/effects/MySprite.h"
#include "tools/effects/ShakeSprite.h"
#include "tools/viewers/GrowingSprite.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kGrowthTestMode = 3;

class EffectSprites : public testing::Test {
protected:
    EffectSprites() { m_game.Launch(); }

    dev::HeadlessGame m_game{{.mode = kGrowthTestMode, .frameSize = FrameSize{640, 960}}};
};

TEST_F(EffectSprites, ThePictureShowsWholeAndThenGrowsFromTheSecondOutline)
{
    const auto& scopes = CConfigFileMgr::instance()->getGrowingSpritesInfo().at(1).Scopes;
    const auto crownShows = [] { return engine::Director::Current().Capture().At(320, 460).g > 0; };
    const GrowingSprite* sprite = dev::FindShown<GrowingSprite>();
    EXPECT_TRUE(crownShows());
    // This offset puts the checks at about 0.6, 1.1, 1.6 and 2.1 seconds, away from the
    // half-second marks. The outline indices then read 1, 2, 0, 1, and the sampled pixel is lit
    // only at index 2.
    m_game.Wait(0.1);
    for (const int scope : {1, 2, 0, 1}) {
        m_game.Wait(0.5);
        EXPECT_EQ(sprite->CurrentOutline(), scopes[scope]);
        EXPECT_EQ(crownShows(), scope == 2);
    }
}

TEST_F(EffectSprites, WhatCannotBeLoadedIsLoggedAndGivesNothing)
{
    EXPECT_EQ(GrowingSprite::create(99), nullptr);
    EXPECT_EQ(ShakeSprite::create("absent.png"), nullptr);
    EXPECT_THAT(m_game.Errors(), ElementsAre(HasSubstr("Render 99"), HasSubstr("absent.png")));
}

TEST_F(EffectSprites, AShakeWeakensAndThenGivesWayToItsParent)
{
    // The callback counts its calls, so a second end would show as 2.
    int ends = 0;
    engine::Node& parent = engine::RunningScene().Add<engine::Node>().Faded(0);
    const engine::Shader& shader = *parent.Add(ShakeSprite::create("Viewers/Tree.png", [&] { ++ends; })).GetShader();
    m_game.Wait(0.5);
    EXPECT_FLOAT_EQ(shader.Uniforms().at("bendFactor").front(), 0.15f);
    EXPECT_NEAR(shader.Uniforms().at("u_time").front(), 9, 0.01);
    m_game.Wait(0.7);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(parent.ChildCount(), 0);
    // The parent was faded to 0 at the start; the end of the shake brings it to full opacity.
    EXPECT_EQ(parent.Opacity(), 255);
}

TEST_F(EffectSprites, ATrailJoinsTheParentFollowsAndLeavesWithTheSprite)
{
    engine::Node& parent = engine::RunningScene().Add<engine::Node>();
    MySprite& head = parent.Add(MySprite::create("Viewers/Star.png", 0, 4, 63), 10);
    for (const int x : {1, 2, 3, 4}) {
        head.SetX(static_cast<float>(x));
        m_game.Step();
    }
    // Keying by opacity makes the order of the children irrelevant. The head is at 255 and x 4,
    // and each fainter picture is one step further behind, down to 63 at x 1.
    std::map<int, float> xByOpacity;
    for (const engine::Node* child : parent.Children())
        xByOpacity[child->Opacity()] = child->X();
    EXPECT_EQ(xByOpacity, (std::map<int, float>{{63, 1}, {127, 2}, {191, 3}, {255, 4}}));
    head.RemoveFromParent();
    EXPECT_EQ(parent.ChildCount(), 0);
}

} // namespace
