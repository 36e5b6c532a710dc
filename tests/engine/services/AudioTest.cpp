#include "engine/services/Audio.h"

#include "engine/services/Files.h"
#include "support/LoggedErrors.h"
#include "support/PrintedLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// 0.96 s of silence: forty frames of 24 ms, at 48 kHz and 128 kbit/s.
std::string SilentMp3()
{
    std::string bytes;
    for (int frame = 0; frame < 40; ++frame)
        bytes += "\xff\xfb\x94" + std::string(381, '\0');
    return bytes;
}

/// As SilentMp3, after an encoder's "Info" frame that states the stream's frames and bytes.
std::string StatedSilentMp3()
{
    constexpr int kFrameBytes = 384;
    const std::string frames = SilentMp3();
    const auto word = [](std::size_t value) {
        std::string bytes;
        for (const int shift : {24, 16, 8, 0})
            bytes += static_cast<char>(value >> shift & 0xff);
        return bytes;
    };
    std::string info = "\xff\xfb\x94" + std::string(33, '\0') + "Info" + word(3) + word(frames.size() / kFrameBytes) +
                       word(frames.size() + kFrameBytes);
    info.resize(kFrameBytes, '\0');
    return info + frames;
}

/// The parameter says whether there is a device.
class Sound : public testing::TestWithParam<bool> {
protected:
    Sound()
    {
        ForgetLoggedErrors();
        WriteFile(m_folder / "a.mp3", SilentMp3());
        WriteFile(m_folder / "broken.mp3", "no sound in here");
    }

    void Pass(Clock::Duration time)
    {
        m_clock.Advance(time);
        m_audio.Update();
    }

    TempFolder m_folder;
    Files m_files{m_folder.Path()};
    ManualClock m_clock;
    Audio m_audio{m_files, m_clock, GetParam()};
    LoggedErrors m_errors;
};

TEST_P(Sound, OnlyEffectsThatPlayToTheirEndCallBack)
{
    std::vector<std::string> finished;
    const Audio::EffectId played = m_audio.PlayEffect("a.mp3");
    const Audio::EffectId stopped = m_audio.PlayEffect("a.mp3");
    EXPECT_NE(played, 0);
    m_audio.OnEffectFinished(played, [&] { finished.emplace_back("played"); });
    m_audio.OnEffectFinished(stopped, [&] { finished.emplace_back("stopped"); });
    m_audio.StopEffect(stopped);

    Pass(900ms);
    m_audio.PauseAllEffects();
    Pass(10s);
    m_audio.ResumeAllEffects();
    Pass(50ms);
    EXPECT_THAT(finished, ElementsAre());
    Pass(10ms);
    EXPECT_THAT(finished, ElementsAre("played"));
    EXPECT_THAT(m_errors.lines, ElementsAre());
}

TEST_P(Sound, ABadFileIsOneErrorEach)
{
    for (int time = 0; time < 2; ++time) {
        m_audio.PlayEffect("broken.mp3");
        m_audio.PlayMusic("absent.mp3", true);
    }
    EXPECT_FALSE(m_audio.IsMusicPlaying());
    EXPECT_THAT(m_errors.lines, ElementsAre(HasSubstr("broken.mp3"), HasSubstr("absent.mp3")));
}

TEST_P(Sound, ADamagedFileIsBrokenBeforeTheDecoderCanComplain)
{
    const std::string whole = StatedSilentMp3();
    std::string misheard = whole;
    misheard.replace(20 * 384, 4, "\x12\x34\x56\x78");
    // The baker's encoder writes down a check of the music, which shows a change that leaves every frame in its place.
    std::ifstream file(GLIMMIX_RESOURCES_DIR "/sound/GiftBoxOpen.mp3", std::ios::binary);
    const std::string baked{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GT(baked.size(), 2000u);
    std::string garbled = baked;
    garbled.replace(garbled.size() / 2 + 100, 8, 8, '\x5a');
    const std::pair<const char*, std::string> cases[] = {
        {"whole.mp3", whole},
        {"whole-baked.mp3", baked},
        {"garbled.mp3", garbled},
        {"whole-tagged.mp3", whole + "TAG" + std::string(125, ' ')},
        {"cut-in-a-frame.mp3", whole.substr(0, whole.size() / 2 + 100)},
        {"cut-at-a-frame.mp3", whole.substr(0, whole.size() - 10 * 384)},
        {"misheard.mp3", misheard},
        {"trailing.mp3", whole + "more"},
    };
    for (const auto& [name, bytes] : cases) {
        WriteFile(m_folder / name, bytes);
        const PrintedLog log;
        testing::internal::CaptureStderr();
        const Audio::EffectId effect = m_audio.PlayEffect(name);
        m_audio.PlayMusic(name, false);
        Pass(100ms);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed, log.printed) << name;
        EXPECT_EQ(m_audio.IsEffectPlaying(effect), std::string_view(name).starts_with("whole")) << name;
    }
    EXPECT_THAT(m_errors.lines,
                ElementsAre(HasSubstr("garbled.mp3"), HasSubstr("cut-in-a-frame.mp3"), HasSubstr("cut-at-a-frame.mp3"),
                            HasSubstr("misheard.mp3"), HasSubstr("trailing.mp3")));
}

INSTANTIATE_TEST_SUITE_P(Device, Sound, testing::Bool());

} // namespace
} // namespace engine
