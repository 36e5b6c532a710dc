/*
 * Brings the garden up to date from stored times whenever it is opened or its badge is counted.
 * updateGardenInfo() sends each open bowl to weeds, growth or theft by its plant and stage, and
 * CheckBugs() adds pests after an absence. Changes go through SaveGardenData(), which writes the
 * map and the save together; the loops hold references into that map, so they see a change at
 * once.
 */
#include "core/state/GardenState.h"

#include <algorithm>
#include <cstdint>

#include "base/Random.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/FeatureStages.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"

namespace {

// Has to lie within 1 to kBowlCount, or the lookup in PlantFirstGarden() would add an extra bowl.
constexpr int kStarterBowl = 3;
constexpr int kBasicSeed = 1;
constexpr int kWeedsAfter = 2 * kSecondsPerHour;
constexpr int kTheftPossibleAfter = kSecondsPerHour;
constexpr int kTheftCertainAfter = 2 * kSecondsPerHour;
constexpr int kPestsAfterAbsence = 600;
constexpr int kPestPercent = 21;

const GardenDesInfo& Garden()
{
    return CConfigFileMgr::instance()->Garden;
}

} // namespace

// The table must follow the order of BowlField, which differs from the order of the members in
// BowlData. The index is not checked here; SaveGardenData() checks it first.
int& BowlData::Field(BowlField field)
{
    static constexpr int BowlData::*kFields[BowlFieldCount] = {&BowlData::BowlID,         &BowlData::PlantID,
                                                               &BowlData::FodID,          &BowlData::PlantStage,
                                                               &BowlData::StageStartTime, &BowlData::StoleCoins};
    return this->*kFields[field];
}

void GardenState::CheckGardenData()
{
    if (m_nEnterGardenFlag == 0) {
        PlantFirstGarden();
        SaveEnterGarden();
    }
    GameStatus().UpdateGardenFreeData();
    updateGardenInfo();
    CheckBugs();
    // Last, because CheckBugs() measures the absence from the previous stamp; stamped earlier, no
    // visit would find pests.
    SaveEnterGardenTime();
}

void GardenState::PlantFirstGarden()
{
    m_mapBowl.clear();
    // kSpared lets the ripe gift skip the coin toss after one hour, though it can still be robbed
    // after two.
    for (int number = 1; number <= kBowlCount; ++number)
        m_mapBowl[number] = {.BowlID = 1, .StageStartTime = GameTime(), .StoleCoins = BowlData::kSpared};

    // Only the gift of a ripe plant is saved. The empty bowls must load as never planted, or they would grow no weeds.
    BowlData& starter = m_mapBowl[kStarterBowl];
    starter.PlantID = 1;
    starter.PlantStage = BowlData::kRipe;
    for (int field = 0; field < BowlFieldCount; ++field)
        CUserDataMgr::SaveGardenData(kStarterBowl, field, starter.Field(BowlField{field}));
}

bool GardenState::IsBowlOpen(int bowl) const
{
    // A bowl without a place in the configuration counts as closed.
    const GardenBowlPoses* place = FindRecord(Garden().FlowerBowlPoses, bowl);
    return place && GameStatus().GetReachStage() >= place->UnlockLevel;
}

void GardenState::updateGardenInfo()
{
    for (const auto& [number, bowl] : m_mapBowl) {
        if (IsBowlOpen(number))
            UpdateBowl(number, bowl);
    }
}

void GardenState::UpdateBowl(int number, const BowlData& bowl)
{
    // Weeds come only where nothing was ever planted. A harvested bowl holds plant 0 instead of
    // kNever and stays out of this branch.
    if (bowl.PlantID == BowlData::kNever) {
        if (bowl.FodID == BowlData::kNever && SecondsSince(bowl.StageStartTime) > kWeedsAfter)
            SaveGardenData(number, BowlFieldFodID, BowlData::kWeed);
        return;
    }
    // Grow() looks the seed up with at(), which throws for an unknown plant.
    if (!Garden().Seeds.contains(bowl.PlantID))
        return;

    if (bowl.PlantStage > BowlData::kRipe)
        SaveGardenData(number, BowlFieldPlantStage, BowlData::kRipe);
    else if (bowl.PlantStage == BowlData::kRipe)
        DecideTheft(number, bowl);
    else if (bowl.PlantStage >= 1)
        Grow(number, bowl);
}

void GardenState::DecideTheft(int number, const BowlData& bowl)
{
    // Counted from the moment of ripening, which Grow() stores. After 90 minutes an undecided bowl
    // gets one coin toss, whose result ends the undecided state; past two hours even a spared bowl
    // loses its 50 coins.
    const std::int64_t ripeFor = SecondsSince(bowl.StageStartTime);
    const bool undecided = bowl.StoleCoins == BowlData::kTheftUndecided;
    if (ripeFor > kTheftCertainAfter && (undecided || bowl.StoleCoins == BowlData::kSpared))
        SaveGardenData(number, BowlFieldStoleCoins, BowlData::kStolenCoins);
    else if (ripeFor > kTheftPossibleAfter && undecided)
        SaveGardenData(number, BowlFieldStoleCoins,
                       Random().Below(2) == 0 ? BowlData::kStolenCoins : BowlData::kSpared);
}

void GardenState::Grow(int number, const BowlData& bowl)
{
    const auto elapsed = static_cast<float>(SecondsSince(bowl.StageStartTime));
    const SeedDes& seed = Garden().Seeds.at(bowl.PlantID);
    float grown = 0;
    int stage = bowl.PlantStage;
    // Catches up several stages in one call. If stages 1 to 3 lasted 600, 1200 and 1800 seconds, a
    // plant in stage 1 after 2000 seconds would pass two of them: stage 3, with 1800 used up.
    for (; stage < BowlData::kRipe; ++stage) {
        const FlowerLevelDes* level = FindRecord(seed.Stages, stage);
        // A stage missing from the configuration stops the growth there.
        if (!level || grown + level->TimeLast > elapsed)
            break;
        grown += level->TimeLast;
    }
    if (stage == bowl.PlantStage)
        return;
    SaveGardenData(number, BowlFieldPlantStage, stage);
    // Moves on by the time used up, not to now, so the 200 seconds left over in that example count
    // towards stage 3.
    SaveGardenData(number, BowlFieldStageStartTime,
                   SaturatingAdd(bowl.StageStartTime, static_cast<std::int64_t>(grown)));
}

void GardenState::CheckBugs()
{
    // Nothing here renews the stamp, so the absence runs until SaveEnterGardenTime() is called.
    if (SecondsSince(m_nLastEnterGardenTime) <= kPestsAfterAbsence)
        return;
    for (const auto& [number, bowl] : m_mapBowl) {
        // Only stages 2 and 3 with the field at exactly 0; a bowl with a weed or pest, or still at
        // kNever, is passed over.
        const bool tempting =
            bowl.PlantID > 0 && bowl.FodID == 0 && bowl.PlantStage > 1 && bowl.PlantStage < BowlData::kRipe;
        if (tempting && IsBowlOpen(number) && Random().Below(100) < kPestPercent)
            SaveGardenData(number, BowlFieldFodID, BowlData::kPest);
    }
}

int GardenState::CheckGreenHouseTaskNumber()
{
    CGameStatusMgr& status = GameStatus();
    if (status.GetReachStage() < kGardenFromStage)
        return 0;
    status.UpdateGardenFreeData();
    updateGardenInfo();
    CheckBugs();

    // Starts in 64 bits so that the sum cannot overflow before it is clamped at the end.
    std::int64_t jobs = std::int64_t{status.m_nVideoSeedsLeft} + status.m_nFreeVisitLeft + status.m_nVideoVisitLeft;
    int emptyBowls = 0;
    for (const auto& [number, bowl] : m_mapBowl) {
        if (!IsBowlOpen(number))
            continue;
        const bool infested = bowl.FodID >= BowlData::kWeed;
        const bool planted = bowl.PlantID >= 1;
        if (infested)
            ++jobs;
        // Counted apart from the weed or pest, so a ripe and infested bowl makes two jobs.
        if (planted && bowl.PlantStage == BowlData::kRipe)
            ++jobs;
        if (!planted && !infested)
            ++emptyBowls;
    }
    // An empty bowl is a job only if there is a seed for it: 4 empty bowls and 2 basic seeds add
    // 2.
    return SaturatingAdd(jobs, std::min(emptyBowls, GetSeedNumber(kBasicSeed)));
}

void GardenState::SaveGardenData(int bowl, int field, int value)
{
    // Checked first because operator[] would create a missing bowl.
    if (!m_mapBowl.contains(bowl) || field < 0 || field >= BowlFieldCount)
        return;
    m_mapBowl[bowl].Field(BowlField{field}) = value;
    CUserDataMgr::SaveGardenData(bowl, field, value);
}

void GardenState::InitSomeGardenBowlData(int bowl)
{
    if (!m_mapBowl.contains(bowl))
        return;
    // Zero rather than kNever, since the bowl has now been used. The theft goes back to undecided,
    // so the next plant gets its own toss.
    SaveGardenData(bowl, BowlFieldPlantID, 0);
    SaveGardenData(bowl, BowlFieldFodID, 0);
    SaveGardenData(bowl, BowlFieldPlantStage, 0);
    SaveGardenData(bowl, BowlFieldStageStartTime, GameTime());
    SaveGardenData(bowl, BowlFieldStoleCoins, BowlData::kTheftUndecided);
    // Not one of the saved fields, so it is reset directly.
    m_mapBowl[bowl].Harvesting = false;
}

int GardenState::GetSeedNumber(int id) const
{
    return FindOrEmpty(m_mapSeed, id);
}

void GardenState::AddSeedNumber(int id, int count)
{
    m_mapSeed[id] = SaturatingAdd(GetSeedNumber(id), count);
    // Saves the new total, not the number added.
    CUserDataMgr::SaveSeedCount(id, m_mapSeed[id]);
}

void GardenState::SaveEnterGardenTime()
{
    m_nLastEnterGardenTime = GameTime();
    CUserDataMgr::SaveLastEnterGardenTime(m_nLastEnterGardenTime);
}

void GardenState::SaveEnterGarden()
{
    m_nEnterGardenFlag = 1;
    CUserDataMgr::SaveEnterGarden();
}

void GardenState::SaveEnterFriendGarden()
{
    m_nEnterFriendGardenFlag = 1;
    CUserDataMgr::SaveEnterFriendGarden();
}
