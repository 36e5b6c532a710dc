#include "engine/services/Audio.h"

#include "engine/services/Files.h"
#include "support/LoggedErrors.h"
#include "support/PrintedLog.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Frames of silence: each its four bytes of header, then zeros.
std::string SilentFrames(std::string_view header, std::size_t frameBytes, int count = 40)
{
    std::string frame(frameBytes, '\0');
    frame.replace(0, header.size(), header);
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += frame;
    return bytes;
}

/// A layer III frame's header at 48 kHz and 128 kbit/s, in stereo.
constexpr std::string_view kLayerIIIHeader{"\xff\xfb\x94\0", 4};

/// 0.96 s of silence: forty frames of 24 ms, at 48 kHz and 128 kbit/s.
std::string SilentMp3()
{
    return SilentFrames(kLayerIIIHeader, 384);
}

/// Stereo frames of `frameBytes` each, after an encoder's "Info" frame of that size that states the stream's frames
/// and bytes.
std::string InfoFrameBefore(const std::string& frames, std::size_t frameBytes,
                            std::string_view header = kLayerIIIHeader)
{
    const auto word = [](std::size_t value) {
        std::string bytes;
        for (const int shift : {24, 16, 8, 0})
            bytes += static_cast<char>(value >> shift & 0xff);
        return bytes;
    };
    std::string info = std::string(header) + std::string(32, '\0') + "Info" + word(3) +
                       word(frames.size() / frameBytes) + word(frames.size() + frameBytes);
    info.resize(frameBytes, '\0');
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

struct Heard {
    bool complained = false;
    Clock::Duration length{};
};

/// SDL_mixer's decoder, left to print as it likes: whether a file makes it say a word on standard error or fail, and
/// how long the chunk that it decodes plays.
class SdlMixerEar {
public:
    SdlMixerEar()
    {
        // The device may be open already; SDL and SDL_mixer count the openings.
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
        EXPECT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
        Mix_QuerySpec(&m_nRate, &m_nFormat, &m_nChannels);
    }
    SdlMixerEar(const SdlMixerEar&) = delete;
    SdlMixerEar& operator=(const SdlMixerEar&) = delete;
    ~SdlMixerEar()
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Heard Hear(const std::string& bytes) const
    {
        testing::internal::CaptureStderr();
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        Heard heard{.complained = !testing::internal::GetCapturedStderr().empty() || !chunk};
        if (chunk) {
            const auto frames = chunk->alen / (SDL_AUDIO_BITSIZE(m_nFormat) / 8 * m_nChannels);
            heard.length = std::chrono::nanoseconds(std::chrono::seconds(frames)) / m_nRate;
            Mix_FreeChunk(chunk);
        }
        return heard;
    }

private:
    int m_nRate = 0;
    Uint16 m_nFormat = 0;
    int m_nChannels = 0;
};

/// The first frame of the baker's encoder output, at 128 kbit/s and 44.1 kHz.
constexpr std::size_t kInfoFrameBytes = 417;

std::string ReadBaked(const std::string& name)
{
    std::ifstream file(std::string(GLIMMIX_RESOURCES_DIR "/sound/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string LittleEndian(unsigned value)
{
    std::string bytes;
    for (const int shift : {0, 8, 16, 24})
        bytes += static_cast<char>(value >> shift & 0xff);
    return bytes;
}

std::string Id3v2(char version, bool footer)
{
    const std::string frame = std::string("TIT2\0\0\0\x06\0\0", 10) + "\x03Title";
    const std::string size{'\0', '\0', '\0', static_cast<char>(frame.size())};
    const char flags = footer ? '\x10' : '\0';
    const std::string header = std::string("ID3") + version + '\0' + flags + size;
    return header + frame + (footer ? std::string("3DI") + version + '\0' + flags + size : "");
}

std::string Id3v1()
{
    std::string tag = "TAGTitle";
    tag.resize(128, '\0');
    return tag;
}

std::string ApeTag()
{
    const std::string item = LittleEndian(5) + LittleEndian(0) + std::string("Title\0Hello", 11);
    const auto part = [&](unsigned flags) {
        return "APETAGEX" + LittleEndian(2000) + LittleEndian(static_cast<unsigned>(item.size()) + 32) +
               LittleEndian(1) + LittleEndian(flags) + std::string(8, '\0');
    };
    return part(0xa0000000) + item + part(0x80000000);
}

std::string Lyrics3Tag()
{
    const std::string body = "LYRICSBEGININD0000210LYR00005Hello";
    return body + fmt::format("{:06}", body.size()) + "LYRICS200";
}

/// Frames of silence at 44.1 kHz whose headers leave the bit rate out, as a free-format stream's do: 400 bytes each,
/// which no bit rate of the table gives.
std::string FreeFormatMp3()
{
    return SilentFrames(std::string("\xff\xfb\0\0", 4), 400);
}

/// Layer II at 48 kHz and 32 kbit/s, in joint stereo with the highest bound, 16 sub-bands, where the bit rate allows
/// only 8: libmpg123 tells of each such frame on standard error as it decodes it, whatever it was told.
std::string BoundPastTheLimitMp2(int frames = 40)
{
    return SilentFrames("\xff\xfd\x14\x70", 96, frames);
}

/// Layer I at 48 kHz and 128 kbit/s, in mono.
std::string LayerIMp1()
{
    return SilentFrames("\xff\xff\x44\xc0", 128);
}

/// The baker's encoder output without its "Info" frame, so that no check of the music is written.
std::string UncheckedMusic(const std::string& baked)
{
    return baked.substr(kInfoFrameBytes);
}

/// Where the frame that holds the middle of the music starts: frames of 128 kbit/s at 44.1 kHz are 417 bytes long, or
/// 418 where their header asks for padding.
std::size_t MiddleFrame(const std::string& music)
{
    std::size_t at = 0;
    while (at < music.size() / 2)
        at += kInfoFrameBytes + (static_cast<unsigned char>(music[at + 2]) >> 1 & 1);
    return at;
}

/// Music with no check written, with one byte inside a frame changed where the decoder complains of it, though every
/// frame stays in its place.
std::string DamagedInsideItsFrames(const SdlMixerEar& ear, const std::string& music)
{
    for (std::size_t at = MiddleFrame(music) + 40; at < MiddleFrame(music) + 400; at += 7) {
        std::string damaged = music;
        damaged[at] = '\0';
        if (ear.Hear(damaged).complained)
            return damaged;
    }
    ADD_FAILURE() << "no change to the music made the decoder complain";
    return music;
}

TEST_P(Sound, ASoundPlaysJustWhenTheDecoderTakesItWithoutAWord)
{
    const std::string silent = SilentMp3();
    const std::string whole = InfoFrameBefore(silent, 384);
    std::string misheard = whole;
    misheard.replace(20 * 384, 4, "\x12\x34\x56\x78");
    const std::string baked = ReadBaked("GiftBoxOpen.mp3");
    ASSERT_GT(baked.size(), 2000u);
    std::string garbled = baked;
    garbled.replace(garbled.size() / 2 + 100, 8, 8, '\x5a');
    const SdlMixerEar ear;
    // A frame's header damaged, in music with no check written: the decoder looks for the next frame.
    std::string resynced = UncheckedMusic(baked);
    resynced.replace(MiddleFrame(resynced), 4, "\x12\x34\x56\x78");

    enum class Decoder { Silent, Complains };
    struct Case {
        const char* name;
        std::string bytes;
        Decoder decoder;
        bool plays;
    };
    const Case cases[] = {
        {"whole.mp3", whole, Decoder::Silent, true},
        {"whole-baked.mp3", baked, Decoder::Silent, true},
        {"id3v1.mp3", whole + Id3v1(), Decoder::Silent, true},
        {"ape.mp3", baked + ApeTag(), Decoder::Silent, true},
        {"ape-id3v1.mp3", baked + ApeTag() + Id3v1(), Decoder::Silent, true},
        {"lyrics3-id3v1.mp3", baked + Lyrics3Tag() + Id3v1(), Decoder::Silent, true},
        {"id3v24-footer.mp3", Id3v2('\4', true) + baked, Decoder::Silent, true},
        {"two-id3v2.mp3", Id3v2('\3', false) + Id3v2('\4', false) + baked, Decoder::Silent, true},
        {"free-format.mp3", FreeFormatMp3(), Decoder::Silent, true},
        // Every sound of the game is layer III; of the other layers, the decoder's frame walk does not show all that
        // it prints as it decodes them. A layer III "Info" frame is no frame of the music.
        {"bound-past-the-limit.mp3", BoundPastTheLimitMp2(), Decoder::Complains, false},
        {"stated-layer-ii.mp3", InfoFrameBefore(BoundPastTheLimitMp2(), 96, "\xff\xfb\x14\x70"), Decoder::Complains,
         false},
        {"layer-ii-inside.mp3", silent.substr(0, 20 * 384) + BoundPastTheLimitMp2(1) + silent.substr(20 * 384),
         Decoder::Complains, false},
        {"layer-i.mp3", LayerIMp1(), Decoder::Complains, false},
        // An encoder's output of no samples, without its "Info" frame.
        {"one-frame.mp3", std::string("\xff\xfb\x90\0", 4) + std::string(413, '\0'), Decoder::Complains, false},
        {"one-mpeg2-frame.mp3", std::string("\xff\xf3\x14\0", 4) + std::string(20, '\0'), Decoder::Complains, false},
        {"cut-in-a-frame.mp3", whole.substr(0, whole.size() / 2 + 100), Decoder::Complains, false},
        {"cut-at-a-frame.mp3", whole.substr(0, whole.size() - 10 * 384), Decoder::Complains, false},
        {"misheard.mp3", misheard, Decoder::Complains, false},
        {"trailing.mp3", whole + "more", Decoder::Complains, false},
        {"resynced.mp3", resynced, Decoder::Complains, false},
        {"nothing.mp3", "no sound in here", Decoder::Complains, false},
        // The encoder's check of the music shows damage that the decoder plays through without a word.
        {"garbled.mp3", garbled, Decoder::Silent, false},
        // Damage inside a frame that the decoder only tells of in words; told to keep quiet, it plays through it.
        {"damaged-inside.mp3", DamagedInsideItsFrames(ear, UncheckedMusic(baked)), Decoder::Complains, true},
    };
    std::vector<std::string> broken;
    for (const auto& [name, bytes, decoder, plays] : cases) {
        const Heard heard = ear.Hear(bytes);
        EXPECT_EQ(heard.complained, decoder == Decoder::Complains) << name;

        WriteFile(m_folder / name, bytes);
        const PrintedLog log;
        testing::internal::CaptureStderr();
        const Audio::EffectId effect = m_audio.PlayEffect(name);
        m_audio.PlayMusic(name, false);
        Pass(1ms);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed, log.printed) << name;
        EXPECT_EQ(m_audio.IsEffectPlaying(effect), plays) << name;
        if (!plays) {
            broken.emplace_back(name);
            continue;
        }
        // It plays for as long as the decoder's samples last.
        Pass(heard.length - 2ms);
        EXPECT_TRUE(m_audio.IsEffectPlaying(effect)) << name;
        Pass(2ms);
        EXPECT_FALSE(m_audio.IsEffectPlaying(effect)) << name;
    }
    ASSERT_EQ(m_errors.lines.size(), broken.size());
    for (std::size_t i = 0; i < broken.size(); ++i)
        EXPECT_THAT(m_errors.lines[i], HasSubstr(broken[i]));
}

TEST_P(Sound, EveryBakedSoundPlaysAsLongAsItsSamplesLast)
{
    const Files baked{GLIMMIX_RESOURCES_DIR};
    Audio audio{baked, m_clock, GetParam()};
    const SdlMixerEar ear;
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GLIMMIX_RESOURCES_DIR "/sound")) {
        if (entry.path().extension() != ".mp3")
            continue;
        ++sounds;
        const std::string name = std::filesystem::relative(entry.path(), GLIMMIX_RESOURCES_DIR "/sound").string();
        const std::string path = "sound/" + name;
        const Heard heard = ear.Hear(ReadBaked(name));
        EXPECT_FALSE(heard.complained) << path;
        testing::internal::CaptureStderr();
        const Audio::EffectId effect = audio.PlayEffect(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << path;
        m_clock.Advance(heard.length - 1ms);
        audio.Update();
        EXPECT_TRUE(audio.IsEffectPlaying(effect)) << path;
        m_clock.Advance(2ms);
        audio.Update();
        EXPECT_FALSE(audio.IsEffectPlaying(effect)) << path;
    }
    EXPECT_GT(sounds, 100);
    EXPECT_THAT(m_errors.lines, ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Device, Sound, testing::Bool());

} // namespace
} // namespace engine
