/*
 * Launches the game headless for each test, swaps its scene for an empty one and puts a scripted
 * Java side in place of the one that the launch set, so that a test can tap, choose answers and
 * count what was sent. The script goes in last, so what the launch and the first step send is not
 * recorded. Errors that the game holds at the end fail the test.
 */
#pragma once

#include "engine/app/Director.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/services/Audio.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "platform/AdPluginJni.h"
#include "platform/JavaEvents.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <vector>

/// A Java side that gives the answers it is told to and remembers what it was sent, from `Install` on.
class ScriptedJava : public AdPluginJni {
public:
    using Event = std::array<int, 4>;

    ScriptedJava() = default;
    ScriptedJava(const ScriptedJava&) = delete;
    ScriptedJava& operator=(const ScriptedJava&) = delete;
    ~ScriptedJava() override
    {
        // Null unless Install ran, so a script that was never installed leaves the current Java
        // side alone.
        if (m_previous)
            platform::SetJavaSide(m_previous);
    }

    /// Takes the place of the Java side that the launch set, until this is destroyed.
    void Install()
    {
        m_previous = &platform::JavaSide();
        platform::SetJavaSide(this);
    }

    int HandleAdsMessage(int type, int a, int b) override
    {
        ads.push_back({type, a, b, 0});
        // A type with no answer set gives 0, as the map adds its entry on first look.
        return answers[type];
    }

    int HandleTAMessage(int id, int a, int b, int c) override
    {
        doza.push_back({id, a, b, c});
        return 0;
    }

    int CountOf(AdsEvent type) const
    {
        return static_cast<int>(std::ranges::count(ads, type, [](const Event& event) { return event[0]; }));
    }

    std::map<int, int> answers{{AdsEventPollVideo, VideoPlaying}, {AdsEventPollPurchase, PurchasePending}};
    std::vector<Event> ads;
    std::vector<Event> doza;

private:
    AdPluginJni* m_previous = nullptr;
};

/// The launched game on an empty scene.
class ScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_game.Launch());
        engine::ReplaceScene(engine::Make<engine::Scene>());
        m_game.Step();
        m_java.Install();
    }

    void TearDown() override { EXPECT_THAT(m_game.Errors(), testing::IsEmpty()); }

    void Tap(engine::Vec2 point = {20, 20})
    {
        m_game.Tap(point);
        m_game.Step();
    }

    void TapOn(const std::string& what)
    {
        const std::vector<engine::Node*> found = dev::FindVisible(what);
        ASSERT_FALSE(found.empty()) << what;
        Tap(dev::TouchPoint(*found.front()));
    }

    dev::HeadlessGame m_game;
    // Declared after the game so that it is destroyed first, which puts the earlier Java side back
    // while the game still exists.
    ScriptedJava m_java;
};
