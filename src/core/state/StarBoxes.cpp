/*
 * Works out how many level boxes and star boxes the player has earned but not yet taken, from the
 * highest stage reached and the star total. The two indices hold the number of boxes already
 * taken; the getters count on from there to the first box not earned, and the Save methods put a
 * new index into the member and the user data together.
 */
#include "core/state/StarBoxes.h"

#include <algorithm>
#include <cstdint>

#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/state/Numbered.h"
#include "data/CConfigFileMgr.h"

namespace {

// Bounds both counting loops: a star need of 0 would be met by any total from 0 up and would
// otherwise never end the count.
constexpr int kMostBoxes = 10000;

/// The first level box from `index` on that the player has not reached; the list's size when there is none.
int FirstUnreachedLevelBox(int index)
{
    const std::vector<int>& needs = CConfigFileMgr::instance()->LevelNeed;
    while (index >= 0 && index < kMostBoxes) {
        const int* need = Numbered(needs, index + 1);
        if (!need || GameStatus().GetReachStage() < *need)
            break;
        ++index;
    }
    return index;
}

bool StarsSufficeFor(std::int64_t boxes, std::int64_t stars)
{
    return CConfigFileMgr::instance()->StarNeed * boxes <= stars;
}

std::int64_t CountedStars(int pending)
{
    return std::int64_t{GameStatus().GetTotalStarNumber()} - pending;
}

} // namespace

bool StarBoxes::CheckCanGetLevelAward() const
{
    return GetCanAwardLevelAwardNumber() > 0;
}

int StarBoxes::GetCanAwardLevelAwardNumber() const
{
    return FirstUnreachedLevelBox(m_nCurrentLevelAwardIndex) - m_nCurrentLevelAwardIndex;
}

bool StarBoxes::CheckCanGetStarAward(int pending) const
{
    return StarsSufficeFor(std::int64_t{m_nCurrentStarAwardIndex} + 1, CountedStars(pending));
}

int StarBoxes::GetCanAwardStarNumber(int pending) const
{
    const std::int64_t stars = CountedStars(pending);
    const int taken = std::max(m_nCurrentStarAwardIndex, 0);
    int earned = taken;
    // With a need of 20, one box taken and 65 stars, the loop stops at 3 and the result is 2.
    while (earned < kMostBoxes && StarsSufficeFor(earned + 1, stars))
        ++earned;
    return earned - taken;
}

void StarBoxes::VerifyLevelStarAwardData()
{
    // Counted afresh from 0, so the stored index may go down here, while the star index below
    // starts from its stored value and never falls.
    const int levelBox = FirstUnreachedLevelBox(0);
    if (levelBox < kMostBoxes && levelBox < std::ssize(CConfigFileMgr::instance()->LevelNeed))
        SaveCurrentLevelAwardIndex(levelBox);

    const int starBox = m_nCurrentStarAwardIndex + GetCanAwardStarNumber(0);
    if (starBox < kMostBoxes)
        SaveCurrentStarAwardIndex(starBox);
}

void StarBoxes::SaveCurrentLevelAwardIndex(int index)
{
    m_nCurrentLevelAwardIndex = index;
    CUserDataMgr::SaveCurrentLevelAwardIndex(index);
}

void StarBoxes::SaveCurrentStarAwardIndex(int index)
{
    m_nCurrentStarAwardIndex = index;
    CUserDataMgr::SaveCurrentStarAwardIndex(index);
}
