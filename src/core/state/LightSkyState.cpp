/*
 * Runs a weekend event with its own levels, lives and awards, and mirrors its state into the save
 * through CUserDataMgr. CheckLightSkyOpen is the gate: it compares the stored start with the clock
 * and clears the old period's progress when a new one is due. CheckSkyHaveHealth passes that gate
 * before it looks at the lives, so asking for lives can also start a period. AdvanceLightSky moves
 * on after a win, and CheckAndHanleLevelReset goes back to the start once no lives are left.
 */
#include "core/state/LightSkyState.h"

#include <cstdint>

#include "base/CGamePublic.h"
#include "base/Random.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "core/GameTime.h"
#include "core/state/Numbered.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"

namespace {

/// From Friday noon to the end of Sunday.
constexpr std::uint32_t kPeriodSeconds = 60 * kSecondsPerHour;

// Friday counts from 12:00, so the span is 12 + 24 + 24 = 60 hours, the same as kPeriodSeconds;
// change both together.
bool IsWeekend(const std::tm& time)
{
    enum Weekday { Sunday = 0, Friday = 5, Saturday = 6 };
    return time.tm_wday == Saturday || time.tm_wday == Sunday || (time.tm_wday == Friday && time.tm_hour >= 12);
}

/// 0 when the configuration offers no level.
int ChooseStage(int level)
{
    const LightLevelDes& description = FindOrEmpty(CConfigFileMgr::instance()->LightLevels, level);
    const int count = static_cast<int>(description.Stages.size());
    // Below is not asked to draw from an empty list; ChoosedIndex is used then, and the range test
    // that follows turns it into 0.
    const int index = description.Random != 0 && count > 0 ? Random().Below(count) : description.ChoosedIndex;
    return index >= 0 && index < count ? description.Stages[static_cast<unsigned>(index)].Num2 : 0;
}

} // namespace

// Not a plain query, as it may reset the event. By Friday noon a stamp from the previous weekend
// is at least 108 hours old, well over the 60 allowed.
bool LightSkyState::CheckLightSkyOpen()
{
    if (!IsWeekend(CGamePublic::LocalTime(GameTime())))
        return false;
    // Unsigned, so that a period stamped in the future is replaced too.
    if (static_cast<std::uint32_t>(SecondsSince(m_nSkyCurrentTime)) > kPeriodSeconds)
        BeginLightSkyPeriod();
    return true;
}

void LightSkyState::BeginLightSkyPeriod()
{
    SaveCurrentLightTime();
    SaveLightCompleted(0);
    SaveLightHealthNumber(kLightSkyLives);
    SaveStarLevel(0, 0);
    m_vecLightAward = {};
    // The array is cleared in one go, but the save keeps each award under its own number, counted
    // from 1.
    for (int award = 1; award <= std::ssize(m_vecLightAward); ++award)
        CUserDataMgr::SaveLightAwardGetInfo(award, 0);
}

bool LightSkyState::CheckSkyHaveHealth()
{
    if (!CheckLightSkyOpen())
        return false;
    // Lives come back all at once and only from 0; a player with one or two left gets none by
    // waiting.
    if (m_nSkyHealth == 0 && SecondsSince(m_nSkyLightRecoveTime) >= kLightSkyRecoverSeconds)
        SaveLightHealthNumber(kLightSkyLives);
    return m_nSkyHealth > 0;
}

int LightSkyState::CheckAndHanleLevelReset(int)
{
    // This is false outside the weekend as well, so a loss after closing time resets the level
    // whatever lives remain.
    if (!CheckSkyHaveHealth()) {
        SaveStarLevel(0, 0);
        CUserDataMgr::SaveCurrentLightTime();
    }
    return 1;
}

bool LightSkyState::AdvanceLightSky()
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendFireBaseEvent(FireBaseEventLightSkyWon, m_nSkyLevel);
    if (m_nSkyLevel >= 1 && m_nSkyLevel < kLightSkyLevels)
        java.SendFireBaseEvent(FireBaseEventLightSkyProgress + m_nSkyLevel);

    const int next = SaturatingAdd(m_nSkyLevel, 1);
    GameStatus().LoginIfNeeded();
    // After level 8 the next is 9: the event is marked completed, 9 is stored with stage 0, and
    // false tells the caller that no level follows.
    if (next > kLightSkyLevels) {
        SaveLightCompleted(1);
        java.SendFireBaseEvent(FireBaseEventLightSkyProgress);
        SaveStarLevel(next, 0);
        return false;
    }
    SaveStarLevel(next, ChooseStage(next));
    return true;
}

void LightSkyState::OverLightSky()
{
    SaveLightHealthNumber(kLightSkyLives);
}

void LightSkyState::SaveStarLevel(int level, int stage)
{
    m_nSkyLevel = level;
    CUserDataMgr::SaveLightLevel(level);
    SaveLightStage(stage);
}

void LightSkyState::SaveLightStage(int stage)
{
    m_nSkyStage = stage;
    CUserDataMgr::SaveLightStage(stage);
}

void LightSkyState::SaveLightHealthNumber(int lives)
{
    m_nSkyHealth = lives;
    CUserDataMgr::SaveLightHealthNumber(lives);
}

void LightSkyState::SaveLightHealthRecoveTime()
{
    m_nSkyLightRecoveTime = GameTime();
    CUserDataMgr::SaveLightHealthRecoveTime();
}

void LightSkyState::SaveCurrentLightTime()
{
    m_nSkyCurrentTime = GameTime();
    CUserDataMgr::SaveCurrentLightTime();
}

void LightSkyState::SaveLightCompleted(int flag)
{
    m_nLightCompleted = flag;
    CUserDataMgr::SaveLightCompleted(flag);
}

void LightSkyState::SaveLightAwardGetInfo(int award)
{
    // An award number outside the array changes neither memory nor the save.
    if (int* taken = Numbered(m_vecLightAward, award)) {
        *taken = 1;
        CUserDataMgr::SaveLightAwardGetInfo(award, 1);
    }
}
