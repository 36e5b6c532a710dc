/*
 * Turns the combo count and the strength of the specials into sounds, praise words and a praise
 * grade. The count and the best grade of a composed special live in the shared level state, while
 * the counter that varies the wave sounds is kept here.
 */
#include "level/erase/ComboFeedback.h"

#include "base/Random.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/erase/EffectRules.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kComboSounds = 10;

struct PraiseWord {
    int movement;
    const char* voice;
    const char* otherVoice = nullptr; ///< Heard half of the time.
};

constexpr std::array kPraiseWords{
    PraiseWord{0, "sound/SayGood.mp3", "sound/GernarateSpecialWord0.mp3"},
    PraiseWord{2, "sound/SayNice.mp3"},
    PraiseWord{1, "sound/SayExcellent.mp3"},
};

} // namespace

void ComboFeedback::PlayContinusEffect()
{
    // A combo of 0 is silent, and from 10 upwards the last sound repeats.
    if (const int combo = State().m_nContinusEraseNum; combo > 0)
        PlaySound(fmt::format("sound/comb_{}.mp3", std::min(combo, kComboSounds)));
}

void ComboFeedback::ShowContinusEraseShow()
{
    PlaySound("sound/GameComboNotice.mp3");
    const PraiseWord& word = kPraiseWords[Random().Below(kPraiseWords.size())];
    // Words without a second voice skip the draw and use their only one.
    PlaySound(word.otherVoice && Random().Below(2) == 0 ? word.otherVoice : word.voice);
    const Size window = WindowSize();
    PlayEffectOnce(Layer(), "GameLayer/actions/dh_ziti.ExportJson", word.movement)
        .At(window.width / 2, window.height / 2)
        .Z(kZEffect)
        .Scaled(0.8f);
}

int ComboFeedback::GetAwardNoticeTimes(int combo, int broken, int specials)
{
    State().m_nContinusEraseNum = 0;
    return std::max(PraiseOfMove(combo, broken, specials), State().m_nComposePraiseLevel);
}

void ComboFeedback::UpdateComposeSpecialEraseType(int kind, int effect)
{
    int& level = State().m_nComposePraiseLevel;
    // The grade can only rise here, so a weaker effect that follows does not lower it.
    level = std::max(level, PraiseOfEffect(kind, effect));
}

void ComboFeedback::MusicCallBack(const Node& marker)
{
    if (IsBomb(marker.Tag()))
        PlaySound(fmt::format("sound/ice_break_{}.mp3", m_nEffectSoundCount % 3));
    else if (marker.Tag() == SpecialKind::Line)
        PlaySound(fmt::format("sound/blast_line_{}.mp3", m_nEffectSoundCount % 4 + 1));
    // The counter also moves on for markers that play nothing. At 5, a bomb plays sound 2 (5 % 3)
    // and a line plays sound 2 (5 % 4 + 1).
    ++m_nEffectSoundCount;
}
