/*
 * Plays one music track and up to 32 effects at once through SDL_mixer. Open starts SDL's audio
 * and the mixer, and the destructor takes them down again after freeing what was loaded. Music is
 * pulled by the mixer through a TrackStream, which poses as a WAV file, while effects are kept as
 * whole chunks by path. A voice is a mixer channel, and m_arrVoices ties the caller's effect ids
 * to channel numbers.
 */
#include "engine/services/AudioDevice.h"

#include "engine/services/Log.h"
#include "engine/services/Mp3.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEveryVoice = -1;
constexpr int kForEver = -1;

int MixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// SDL_mixer reads the track as a WAV file, on its own thread, as it plays; the file is decoded as it is read.
struct TrackStream {
    std::unique_ptr<Mp3WaveReader> track;
    // The byte position in the WAV file, moved by both Seek and Read.
    Sint64 at = 0;

    static SDL_RWops* Open(std::unique_ptr<Mp3WaveReader> track)
    {
        SDL_RWops* stream = SDL_AllocRW();
        if (!stream)
            return nullptr;
        stream->type = SDL_RWOPS_UNKNOWN;
        // From here the stream owns this object, until Close deletes it.
        stream->hidden.unknown.data1 = new TrackStream{std::move(track)};
        stream->size = &Size;
        stream->seek = &Seek;
        stream->read = &Read;
        stream->write = &Write;
        stream->close = &Close;
        return stream;
    }

    static TrackStream& Of(SDL_RWops* stream) { return *static_cast<TrackStream*>(stream->hidden.unknown.data1); }

    static Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).track->Size()); }

    static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence)
    {
        TrackStream& self = Of(stream);
        const Sint64 size = Size(stream);
        const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? self.at : size;
        // The end itself is a valid position. A refused seek returns -1 and leaves the position as
        // it was.
        if (from + offset < 0 || from + offset > size)
            return SDL_SetError("A seek outside the track");
        self.at = from + offset;
        return self.at;
    }

    static std::size_t Read(SDL_RWops* stream, void* into, std::size_t size, std::size_t count)
    {
        TrackStream& self = Of(stream);
        // The divisions below need a size above zero.
        if (size == 0)
            return 0;
        // SDL counts in objects, not bytes. With size 4 and count 10, a read of 30 bytes returns 7
        // objects and moves the position by 28.
        const std::size_t read =
            self.track->Read(static_cast<std::uint64_t>(self.at), std::span(static_cast<char*>(into), size * count));
        // A part of an object is read again with the next.
        self.at += static_cast<Sint64>(read / size * size);
        return read / size;
    }

    static std::size_t Write(SDL_RWops* /*stream*/, const void* /*from*/, std::size_t /*size*/, std::size_t /*count*/)
    {
        return 0;
    }

    static int Close(SDL_RWops* stream)
    {
        // The state goes first, because the pointer to it is stored in the stream that is freed
        // next.
        delete &Of(stream);
        SDL_FreeRW(stream);
        return 0;
    }
};

} // namespace

// Owns the mixer's handle, which is null when loading failed. The final 1 passed to the mixer
// gives it the stream to close, and that in turn frees the reader.
struct AudioDevice::Music {
    explicit Music(std::unique_ptr<Mp3WaveReader> decoded)
        : track(Mix_LoadMUSType_RW(TrackStream::Open(std::move(decoded)), MUS_WAV, 1))
    {
    }
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music() { Mix_FreeMusic(track); }

    Mix_Music* track;
};

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
            return std::unique_ptr<AudioDevice>(new AudioDevice);
        // Undoes the SDL_InitSubSystem above, since no AudioDevice exists whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogWarning("No audio device ({}); the game runs silent.", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice()
{
    // m_arrVoices is indexed by channel number, so the mixer must have exactly as many channels as
    // the array has entries.
    Mix_AllocateChannels(kVoices);
}

AudioDevice::~AudioDevice()
{
    // Music and chunks must be freed while the mixer is still open. Left to the member's own
    // destructor, the music would be freed only after Mix_CloseAudio.
    StopMusic();
    for (const auto& [path, chunk] : m_mapChunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::PlayMusic(const std::string& path, std::unique_ptr<Mp3WaveReader> track, bool loop)
{
    // Ends the old track before the new one is built; the assignment alone would do it afterwards.
    m_pMusic.reset();
    m_pMusic = std::make_unique<Music>(std::move(track));
    if (!m_pMusic->track || Mix_PlayMusic(m_pMusic->track, loop ? kForEver : 1) != 0)
        LogErrorOnce("The sound {} is broken: {}.", path, Mix_GetError());
    // A new track starts unpaused, even if the one before was paused.
    Mix_ResumeMusic();
}

void AudioDevice::StopMusic()
{
    // Freeing the music also halts it.
    m_pMusic.reset();
}

void AudioDevice::SetMusicPaused(bool paused)
{
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void AudioDevice::SetMusicVolume(float volume)
{
    Mix_VolumeMusic(MixerVolume(volume));
}

void AudioDevice::LoadEffect(const std::string& path, const std::string& wave)
{
    const auto [entry, isNew] = m_mapChunks.try_emplace(path);
    // A failed load stays in the map as null, so the file is not tried again until UnloadEffect
    // removes the entry, and PlayEffect skips it.
    if (isNew) {
        // SDL_mixer converts the samples to the device's own rate and format as it copies them.
        entry->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
        if (!entry->second)
            LogErrorOnce("The sound {} is broken: {}.", path, Mix_GetError());
    }
}

void AudioDevice::UnloadEffect(const std::string& path)
{
    // Mix_FreeChunk also halts the channels that are still playing the chunk.
    if (const auto entry = m_mapChunks.extract(path))
        Mix_FreeChunk(entry.mapped());
}

void AudioDevice::PlayEffect(int id, const std::string& path, bool loop, float volume)
{
    const auto entry = m_mapChunks.find(path);
    Mix_Chunk* chunk = entry != m_mapChunks.end() ? entry->second : nullptr;
    if (!chunk)
        return;
    // With every voice busy, the oldest effect gives way.
    int voice = Mix_GroupAvailable(kEveryVoice);
    // The lowest id counts as the oldest, so callers must hand out rising ids. If the voices hold
    // 41, 40, 42 and higher, voice 1 is taken.
    if (voice < 0)
        voice = static_cast<int>(std::ranges::min_element(m_arrVoices) - m_arrVoices.begin());
    m_arrVoices[voice] = id;
    // A channel keeps the volume of its last effect, so it is set anew for each one.
    Mix_Volume(voice, MixerVolume(volume));
    // The mixer counts repeats here, so 0 plays once; for music it counts plays, so there 1 does.
    Mix_PlayChannel(voice, chunk, loop ? kForEver : 0);
}

void AudioDevice::StopEffect(int id)
{
    // An id stays in its slot after the effect ends, until another takes the voice. An effect that
    // had to give way is no longer found, so stopping it cannot halt its successor.
    if (const auto voice = std::ranges::find(m_arrVoices, id); voice != m_arrVoices.end())
        Mix_HaltChannel(static_cast<int>(voice - m_arrVoices.begin()));
}

void AudioDevice::StopAllEffects()
{
    Mix_HaltChannel(kEveryVoice);
}

void AudioDevice::SetEffectsPaused(bool paused)
{
    if (paused)
        Mix_Pause(kEveryVoice);
    else
        Mix_Resume(kEveryVoice);
}

} // namespace engine
