/*
 * Checks what the audio manager hands to the audio service, by listening with an observer or
 * reading the service's current music path. The sound and music switches live in the game state,
 * which also remembers the track asked for while music is off.
 */
#include "core/CAudioMgr.h"

#include "core/StateFixture.h"
#include "support/LoggedErrors.h"

namespace {

using AudioMgr = StateFixture;

TEST_F(AudioMgr, EffectsArePlayedAsMp3AndOnlyWhileSoundIsOn)
{
    std::vector<std::string> heard;
    services.GetAudio().SetObserver([&](auto, const std::string& path) { heard.push_back(path); });
    CAudioMgr& audio = *CAudioMgr::instance();
    // Only the last extension is exchanged, so "d.v2.flac" keeps its ".v2", and a name without a
    // dot passes unchanged.
    for (const char* path : {"a.ogg", "b.c", "plain", "d.v2.flac"})
        EXPECT_NE(audio.PlayEffect(path), 0);
    State().SetSoundStatus(0);
    EXPECT_EQ(audio.PlayEffect("e.mp3"), 0);
    EXPECT_THAT(heard, testing::ElementsAre("a.mp3", "b.mp3", "plain", "d.v2.mp3"));

    Wait(1);
    // Finished effects leave the list on an update, so the clock has to move on first.
    services.GetAudio().Update();
    EXPECT_THAT(audio.PlayingEffects(), testing::IsEmpty());
}

TEST_F(AudioMgr, SwitchingMusicOnStartsTheTrackAskedForMeanwhile)
{
    State().SetMusicStatus(0);
    CAudioMgr::instance()->PlayBgMusic("map.mp3", true);
    EXPECT_EQ(services.GetAudio().MusicPath(), "");
    State().SetMusicStatus(1);
    // The track comes from the state: the request made while music was off started nothing but
    // left its path there.
    CAudioMgr::instance()->PlayBgMusic(State().m_szBgMusic, true);
    EXPECT_EQ(services.GetAudio().MusicPath(), "map.mp3");
}

TEST_F(AudioMgr, SwitchingMusicOnBeforeAnyTrackWasChosenPlaysNothing)
{
    const LoggedErrors errors;
    std::vector<std::string> heard;
    services.GetAudio().SetObserver([&](auto, const std::string& path) { heard.push_back(path); });
    CAudioMgr& audio = *CAudioMgr::instance();
    State().SetMusicStatus(0);
    audio.StopCurrentBgMusic(false);
    State().SetMusicStatus(1);
    // No track has been chosen yet, so the remembered path is empty; asking for it must neither
    // reach the service nor log an error.
    audio.PlayBgMusic(State().m_szBgMusic, true);

    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_THAT(errors.lines, testing::IsEmpty());
    EXPECT_FALSE(services.GetAudio().IsMusicPlaying());
    // The first scene that asks for a track still gets it.
    audio.PlayBgMusic("map.mp3", true);
    EXPECT_THAT(heard, testing::ElementsAre("map.mp3"));
}

} // namespace
