/*
 * Passes music and effect calls on to the engine's audio service. PlayBgMusic and PlayEffect first
 * check the player's switches in GameStatus(). A started effect is entered in a map under its MP3
 * path, and the engine's end report takes it out again through EndCallBack.
 */
#include "core/CAudioMgr.h"

#include "core/CGameStatusMgr.h"
#include "engine/services/Audio.h"

using engine::GetAudio;

void CAudioMgr::PlayBgMusic(const std::string& path, bool loop)
{
    GameStatus().SetBgMusic(path);
    // The music switches start the recorded track again, which is empty until a scene has chosen one.
    if (!path.empty() && GameStatus().GetMusicStatus() == 1)
        GetAudio().PlayMusic(path, loop);
}

void CAudioMgr::StopCurrentBgMusic(bool /*release*/)
{
    // Music is streamed, so a stopped track holds nothing more to release.
    GetAudio().StopMusic();
}

void CAudioMgr::PauseBgMusic()
{
    GetAudio().PauseMusic();
}

void CAudioMgr::ResumeBgMusic()
{
    GetAudio().ResumeMusic();
}

void CAudioMgr::preLoadMusic(const std::string& path)
{
    GetAudio().PreloadMusic(path);
}

int CAudioMgr::PlayEffect(const std::string& path)
{
    if (GameStatus().GetSoundStatus() != 1)
        return 0;
    const std::string file = AsMp3(path);
    const int id = GetAudio().PlayEffect(file);
    m_mapPlayingEffect.emplace(file, id);
    GetAudio().OnEffectFinished(id, [id, file] { instance()->EndCallBack(id, file); });
    return id;
}

void CAudioMgr::StopEffect(int id)
{
    GetAudio().StopEffect(id);
}

void CAudioMgr::StopAllEffect()
{
    GetAudio().StopAllEffects();
}

void CAudioMgr::PauseAllEffects()
{
    GetAudio().PauseAllEffects();
}

void CAudioMgr::ResumeAllEffects()
{
    GetAudio().ResumeAllEffects();
}

void CAudioMgr::preLoadEffect(const std::string& path)
{
    GetAudio().PreloadEffect(AsMp3(path));
}

void CAudioMgr::EndCallBack(int id, const std::string& /*path*/)
{
    // Matched by id and not by path: emplace keeps the first entry for a file, so a second,
    // overlapping play has none of its own and its end must not remove the first.
    std::erase_if(m_mapPlayingEffect, [id](const auto& playing) { return playing.second == id; });
}

std::string CAudioMgr::AsMp3(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    // "hit.wav" becomes "hit.mp3", and a path without a dot comes back unchanged.
    return dot == std::string::npos ? path : path.substr(0, dot) + ".mp3";
}
