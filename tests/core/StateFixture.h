/*
 * Builds a complete game state on services that live in memory, with a clock that moves only when
 * told to. SetUp and Restart() share one path: destroy the singletons, fill the configuration,
 * then load. The store, clock and error count belong to the fixture and carry on across a restart.
 */
#pragma once

#include <array>
#include <vector>

#include <gmock/gmock.h>

#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/services/Services.h"
#include "platform/AdPluginJni.h"
#include "support/TimeZone.h"

/// A loaded game state on a memory-only save, on a Monday at 10:00, with a small configuration of its own.
class StateFixture : public testing::Test {
protected:
    using Event = std::array<int, 3>;

    struct Java : AdPluginJni {
        int HandleAdsMessage(int, int, int) override { return adsAnswer; }
        int HandleStatisticMessage(int id, int a, int b, int) override
        {
            events.push_back({id, a, b});
            return 0;
        }

        int adsAnswer = 0;
        std::vector<Event> events;
    };

    void SetUp() override
    {
        // Set before the load, so that calls made while loading already have a Java side.
        platform::SetJavaSide(&java);
        Restart();
    }

    void TearDown() override
    {
        // The singletons go first, while the Java side and the services they use still exist.
        singletons::DestroyAll();
        platform::SetJavaSide(nullptr);
    }

    /// Fills the configuration before each load.
    virtual void Configure(CConfigFileMgr& /*config*/) {}

    /// Starts the game again on the same save.
    void Restart()
    {
        singletons::DestroyAll();
        // The configuration must be complete before LoadData, which gives a new player these
        // awards.
        Config().getEcnomicInfo().InitAward = {{RewardCoins, 0, 500}, {RewardDiamonds, 0, 20}, {RewardItem, 1, 3}};
        Configure(Config());
        State().m_onDataError = [this] { ++dataErrors; };
        State().DoRequestTime();
        CUserDataMgr::LoadData();
        // Requests sent by the load are dropped, so a test finds only its own.
        services.GetHttp().CancelAll();
    }

    void Reach(int stage)
    {
        State().SetReachStage(stage);
        State().ChangeToReachStage();
    }

    void Wait(int seconds) { clock.Advance(std::chrono::seconds(seconds)); }
    int Saved(const char* key) { return Store().GetInt(key, kAbsent); }
    engine::KeyValueStore& Store() { return services.GetStore(); }
    static CGameStatusMgr& State() { return GameStatus(); }
    static CConfigFileMgr& Config() { return *CConfigFileMgr::instance(); }

    // Tells a key that is missing from one stored as 0.
    static constexpr int kAbsent = -12345;
    static constexpr int kUntilMidnight = 14 * kSecondsPerHour;

    TimeZone zone{"UTC0"};
    engine::ManualClock clock;
    // Takes the clock's address, so the clock has to be declared above it.
    engine::Services services{{.clock = &clock}};
    Java java;
    int dataErrors = 0;
};
