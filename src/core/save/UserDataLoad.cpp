#include "core/CUserDataMgr.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/Saturate.h"
#include "core/save/SavedFields.h"
#include "core/state/Numbered.h"
#include "data/CConfigFileMgr.h"

namespace {

constexpr int kSeedKinds = 2;
constexpr int kMostStars = 3;

// What a negative balance is replaced by.
constexpr std::int64_t kRepairCoins = 200;
constexpr std::int64_t kRepairCoinsPerStage = 8;

template <class Value, std::size_t Count>
void LoadFields(const SavedField<Value> (&fields)[Count])
{
    for (const auto& [key, field] : fields)
        GameStatus().*field = key.Read();
}

void LoadList(std::span<int> list, const keys::KeyFamily& family, int firstNumber)
{
    for (int& entry : list)
        entry = family(firstNumber++).Read();
}

void LoadEntry(std::map<int, int>& map, const keys::KeyFamily& family, int number)
{
    map[number] = family(number).Read();
}

void LoadRange(std::map<int, int>& map, const keys::KeyFamily& family, int first, int last)
{
    for (int number = first; number <= last; ++number)
        LoadEntry(map, family, number);
}

/// A key that was never written stands for a new player's grant.
void LoadWallet(CGameStatusMgr& status, const ItemList& initialAwards)
{
    int coins = 0;
    int diamonds = 0;
    std::map<int, int> items;
    for (const sItemOutInfo& award : initialAwards) {
        if (award.Type == RewardCoins)
            coins = award.Count;
        else if (award.Type == RewardDiamonds)
            diamonds = award.Count;
        else if (award.Type == RewardItem)
            items.emplace(award.Id, award.Count);
    }

    status.m_nMoney = keys::kCoin.ReadOr(coins);
    status.m_nDiamond = keys::kDiamond.ReadOr(diamonds);
    for (int id = 1; id <= Wallet::kItemKinds; ++id)
        status.m_mapItemNum[id] = keys::kItem(id).ReadOr(FindOrEmpty(items, id));
}

/// Once the guarded values, the reached level among them, are whole.
void RepairWallet(CGameStatusMgr& status)
{
    if (status.m_nMoney < 0) {
        status.m_nMoney = Saturate(kRepairCoins + kRepairCoinsPerStage * status.m_nReachStage);
        CUserDataMgr::SaveCurrentCoin(status.m_nMoney);
    }
    // Levels won before there were blue diamonds earn theirs once. A save that holds blue diamonds has had them, and
    // its grant, whatever became of the flag.
    if (keys::kFirstEnterGameFlag.Read() == 0) {
        if (!keys::kBlueDiamond.IsStored())
            status.AddBlueDiamond(status.m_nReachStage);
        keys::kFirstEnterGameFlag.Write(1);
    }
}

/// Whether the slot holds a record that a lost count is told from. One later than the device's clock at `now` does not:
/// a ring that a jump restarted may have left it past the records written since, as the releases before kept them,
/// and taken as standing it would read as a second jump.
bool LoginRecordStands(int slot, int now)
{
    return std::ranges::any_of(keys::kLoginRecordFields,
                               [slot](const keys::KeyFamily& field) { return field(slot).IsStored(); }) &&
           keys::kLoginRecordTime(slot).Read() <= now;
}

/// The count of login records as the records that stand tell it, for a save that lost its count: the ring goes on after
/// the newest record, not over the records that stood. Only a ring that went round holds its last slot; its newest
/// record is then the one written last, by its time, the later slot of two alike.
int LoginRecordsStanding(int now)
{
    constexpr int kSlots = GameClock::kLoginRecordSlots;
    int highest = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (LoginRecordStands(slot, now))
            highest = slot;
    }
    if (highest < kSlots - 1)
        return highest + 1;
    int newest = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (LoginRecordStands(slot, now) &&
            (newest < 0 || keys::kLoginRecordTime(slot).Read() >= keys::kLoginRecordTime(newest).Read()))
            newest = slot;
    }
    return kSlots + newest + 1;
}

void LoadPlayer(CGameStatusMgr& status)
{
    if (status.m_nRunMode == RunModeGame)
        status.m_nPlayerID = keys::kPlayID.Read();
    status.m_nLastEnterTime = keys::kLastEnterTime.ReadOr(status.GetLocalTime());
    status.m_nFirstEnterGameTime = keys::kFirstEnterGameTime.ReadOr(status.GetLocalTime());

    const int now = status.GetLocalTime();
    const bool countLost = !keys::kLoginRecordIndex.IsStored();
    if (countLost)
        status.m_nLoginRecordIndex = LoginRecordsStanding(now);
    status.m_vLoginRecords.clear();
    for (int slot = 0; slot < std::min(status.m_nLoginRecordIndex, GameClock::kLoginRecordSlots); ++slot) {
        if (countLost && !LoginRecordStands(slot, now)) {
            status.m_vLoginRecords.emplace_back();
            continue;
        }
        // A field that the save lost stands in as the value just loaded: a jump that sets the progress back to the
        // record leaves what the record no longer tells as it is, not at nothing.
        status.m_vLoginRecords.push_back(
            {.time = keys::kLoginRecordTime(slot).Read(),
             .lives = keys::kLoginRecordHealth(slot).ReadOr(status.m_nHealth),
             .lifeRecoveryTime = keys::kLoginRecordHealthRecoveTime(slot).ReadOr(status.m_nHealthRecoverTime),
             .reachStage = keys::kLoginRecordLevel(slot).ReadOr(status.m_nReachStage),
             .coins = keys::kLoginRecordMoney(slot).ReadOr(status.m_nMoney),
             .serverTime = keys::kLoginRecordServerTime(slot).Read()});
    }
    LoadList(status.m_vecPlayClick, keys::kClick, 0);
}

/// The rewards whose ids the configuration decides.
void LoadClaims(CGameStatusMgr& status, CConfigFileMgr& config)
{
    for (const auto& [chapter, scene] : config.BigSceneTasks) {
        for (const auto& [task, description] : scene.BigLevel)
            LoadEntry(status.m_mapSceneTask, keys::kSceneTask, CompositeId(chapter, task));
        for (const auto& [group, rewards] : scene.Award)
            LoadEntry(status.m_mapSceneTaskAward, keys::kSceneTaskAward, CompositeId(chapter, group));
    }
    for (const int level : config.getEcnomicInfo().RedEnvelopeShow)
        LoadEntry(status.m_mapLevelCashStatus, keys::kLevelCash, level);
    for (const auto& [honour, info] : config.AnnorInfos) {
        for (const auto& [step, description] : info.Des)
            LoadEntry(status.m_mapAnnorGet, keys::kAnnorGet, CompositeId(honour, step));
    }
}

void LoadEvents(CGameStatusMgr& status)
{
    for (const auto& [group, products] : Offers::m_mapBestGiftGroup)
        LoadRange(status.m_mapBestGiftBought, keys::kBestGiftsGet, products.front(), products.back());

    for (int stage = 1; stage <= SkyArenaState::kSkyArenaStages; ++stage) {
        int slot = 1;
        for (int& value : *Numbered(status.m_vecSkyArenaAward, stage))
            value = keys::kSkyArenaAwardInfo(stage, slot++).Read();
    }
    LoadList(status.m_vecLightAward, keys::kLightAward, 1);

    for (int day = 0; day < TurntableState::kSpinDays; ++day)
        status.m_mapSpDayUse[day] = {keys::kSpEveryDayUse(day).Read(), keys::kSpEveryDayVideoUse(day).Read()};
    LoadRange(status.m_mapSpNodeAward, keys::kSpNodeAward, 0, TurntableState::kSpinNodes - 1);
}

/// Whether the save is from before the stars, whose migration has not run. Without its StarStatus, a save that
/// holds the star boxes or the level boxes taken, which came with the stars, has lost the flag and keeps its stars and
/// boxes as they are.
bool IsFromBeforeTheStars()
{
    if (keys::kStarStatus.IsStored())
        return keys::kStarStatus.Read() == 0;
    return !keys::kCurrentStarAwardIndex.IsStored() && !keys::kCurrentLevelAwardIndex.IsStored();
}

void LoadStages(CGameStatusMgr& status)
{
    status.m_nCurStage = status.m_nReachStage;
    LoadList(status.m_vecHardGuide, keys::kHardLevelGuide, 1);
    LoadList(status.m_vecHardFailure, keys::kHardLevelFailure, 1);
    LoadList(status.m_vecFirstEnter, keys::kFirstSelectStage, 0);
    LoadRange(status.m_mapStageUnlock, keys::kUnlock, 0, StageProgress::kLastSavedChapter);

    // A save from before the stars gets all three for every level passed. One that already has fewer for a level
    // keeps showing those until the next launch.
    const bool migrating = IsFromBeforeTheStars();
    for (int stage = kMaxStage; stage >= 0; --stage) {
        const bool migrate = migrating && stage >= 1 && stage < status.m_nReachStage;
        status.m_mapStageRecord[stage] = {.GuideStatus = keys::kGuide(stage).Read(),
                                          .StarNum = keys::kStarNum(stage).ReadOr(migrate ? kMostStars : 0),
                                          .HighScore = keys::kScore(stage).Read(),
                                          .PassAward = keys::kStagePassAward(stage).Read()};
        if (migrate)
            CUserDataMgr::SaveStageStarNum(stage, kMostStars);
    }
    if (migrating)
        status.VerifyLevelStarAwardData();
    keys::kStarStatus.Write(1);
}

/// A time that counts run from, as a day's allowance from when it was last started afresh, the lives from when the
/// last one began to recover, or a period of unlimited lives from its start, and the counts.
struct DayOfCounts {
    keys::IntKey time;
    int CGameStatusMgr::*field;
    std::vector<keys::IntKey> counts;
};

/// The counts of a day's allowance stand for the day on which it was last started. A save that lost that time but holds
/// the counts takes them as today's, and starts them afresh on the next day: the lost time's default would take them
/// for a new player's, and give the player a new day's videos, visits and waterings over the counts that stood. The
/// lives, likewise, go on recovering from now, and a period of unlimited lives runs from now: the lost time's default
/// would give back every life lost, or end the period. A save that holds none of them, as a new player's, starts them
/// as before.
void KeepTheDaysCounts(CGameStatusMgr& status)
{
    const DayOfCounts days[] = {
        {keys::kVideoTime,
         &CGameStatusMgr::m_nVideoTime,
         {keys::kVideoLife, keys::kVideoMoney, keys::kOtherVideoMoney, keys::kCurrentVideoIndex,
          keys::kCurrentVideoGetStatus}},
        {keys::kTodayVideoSeedsGetTime, &CGameStatusMgr::m_nVideoSeedsGetTime, {keys::kTodayVideoSeedsLeft}},
        {keys::kTodayFreeVisitGetTime,
         &CGameStatusMgr::m_nFreeVisitGetTime,
         {keys::kTodayFreeTimeVisit, keys::kTodayVideoVisitTimesLeft}},
        {keys::kCurrentDayWaterGetTime,
         &CGameStatusMgr::m_nWaterGetTime,
         {keys::kCurrentDayWaterTimeLeft, keys::kTodayVideoWaterTimes}},
        {keys::kHealthRecoverTime, &CGameStatusMgr::m_nHealthRecoverTime, {keys::kCurrentHealth}},
        {keys::kUlimitedHealthStartTime, &CGameStatusMgr::m_nUnlimitedHealthStartTime, {keys::kUseUlimitedHealth}},
    };
    for (const auto& [time, field, counts] : days) {
        if (time.IsStored() || std::ranges::none_of(counts, [](const keys::IntKey& count) { return count.IsStored(); }))
            continue;
        status.*field = status.GetTime();
        time.Write(status.*field);
    }
}

/// The flags of the home guides that come after the day's award's. The home screen starts them only once the award
/// panel finds nothing due, and a player who has never taken the award always has it due; so where one is set, the
/// award was taken. The award's own guide sets its flag before its panel opens, and a player who leaves while its
/// speech shows has the flag without the award, which is why that flag tells nothing.
constexpr int CGameStatusMgr::*kGuidesAfterTheDaysAward[] = {
    &CGameStatusMgr::m_nUiSpinShow,
    &CGameStatusMgr::m_nSkyExpressShow,
    &CGameStatusMgr::m_nAnnorUiShow,
    &CGameStatusMgr::m_nGreenHouseShow,
};

/// The day's award was taken where the save holds its day or its time, or where a guide that follows it has run. Where
/// a salvage lost one of them, or both, the award is taken as taken already, not as a new player's first: a lost time
/// as today's, so that the award moves on to the next day's tomorrow; a lost day as the cycle's first, taken at the
/// time that stands. A save that tells none of this, as a new player's, gets day 1 as before.
void KeepTheDaysAward(CGameStatusMgr& status)
{
    const bool dayStored = keys::kDailyAward.IsStored();
    const bool timeStored = keys::kDailyAwardTime.IsStored();
    if (dayStored && timeStored)
        return;
    if (!dayStored && !timeStored &&
        std::ranges::none_of(kGuidesAfterTheDaysAward,
                             [&status](int CGameStatusMgr::*flag) { return status.*flag != 0; }))
        return;
    if (!dayStored)
        status.SaveDailyAwardInfo(1);
    if (!timeStored && status.m_nDailyAward != 0)
        status.SaveLastDailyAwardTime(status.GetTime());
}

/// A flag that, unset, starts something afresh, and whether the save holds what only that start writes.
struct StartedOnce {
    keys::IntKey flag;
    int CGameStatusMgr::*field;
    std::function<bool(const CGameStatusMgr&)> started;
};

/// Whether the save holds any of the keys.
auto AnyStored(std::vector<std::string> names)
{
    return [names = std::move(names)](const CGameStatusMgr&) {
        return std::ranges::any_of(names, [](const std::string& key) { return keys::IsStored(key); });
    };
}

/// Whether the save holds what no one who has not been on the map can have written. The first cash flies to its
/// counter on the map, or comes with the envelope that sets the flag as it opens; and only the map leads to the level
/// after those that a newcomer plays from the title and the victory's Next, so a player who has reached past it has
/// been there. The first level's stars tell nothing: they are written as it is won, before the map opens.
bool HasBeenOnTheMap(const CGameStatusMgr& status)
{
    return keys::kNewPlayerRed.IsStored() || status.m_nReachStage > StageProgress::kLevelsBeforeTheMap + 1;
}

/// A save that lost such a flag but holds what its start wrote was started: the flag is taken as set, so that the start
/// does not run again over the values that stand, as the sky express's gift and time, or the first contact's pair of
/// times, and a player who has been on the map is not sent back to the first level from the title as a newcomer. A save
/// that holds none of them, as a new player's, starts as before.
void KeepWhatWasStarted(CGameStatusMgr& status)
{
    const StartedOnce flags[] = {
        {keys::kSkyExpressShow, &CGameStatusMgr::m_nSkyExpressShow,
         AnyStored({keys::kCurrentSkyExpressIndex.name, keys::kCurrentSkyExpressTime.name})},
        {keys::kAlreadyGetServerTime, &CGameStatusMgr::m_nAlreadyGetServerTime,
         AnyStored({keys::kStandordServerTime.name, keys::kStandordLocalTime.name})},
        {keys::kFirstLogin, &CGameStatusMgr::m_nFirstLogin, HasBeenOnTheMap},
    };
    constexpr int kSet = 1;
    for (const auto& [flag, field, started] : flags) {
        if (!flag.IsStored() && started(status)) {
            status.*field = kSet;
            flag.Write(kSet);
        }
    }
}

} // namespace

void CUserDataMgr::LoadData()
{
    CGameStatusMgr& status = GameStatus();
    CConfigFileMgr& config = *CConfigFileMgr::instance();
    LoadFields(kSavedIntegers);
    LoadFields(kSavedFloats);
    status.m_nGiftFlag = 1;

    KeepWhatWasStarted(status);
    KeepTheDaysAward(status);

    LoadWallet(status, config.getEcnomicInfo().InitAward);
    status.TakeBackLostValues();
    RepairWallet(status);
    LoadPlayer(status);
    LoadClaims(status, config);
    LoadEvents(status);
    LoadStages(status);
    LoadGardenRelatedData();
    KeepTheDaysCounts(status);
}

void CUserDataMgr::LoadGardenRelatedData()
{
    CGameStatusMgr& status = GameStatus();
    for (int number = 1; number <= GardenState::kBowlCount; ++number) {
        BowlData bowl;
        for (int field = 0; field < BowlFieldCount; ++field)
            bowl.Field(BowlField{field}) = keys::kBowlFields[field](number).Read();
        if (const GardenBowlPoses* place = FindRecord(CConfigFileMgr::instance()->Garden.FlowerBowlPoses, number))
            bowl.BowlID = keys::kBowlID(number).ReadOr(place->defaultBow);
        // A plant whose stage lost its start goes on growing from now: the lost start's default would grow it full.
        const keys::KeyFamily& stageStart = keys::kBowlFields[BowlFieldStageStartTime];
        if (!stageStart(number).IsStored() && keys::kBowlFields[BowlFieldPlantStage](number).IsStored() &&
            bowl.Field(BowlFieldPlantStage) >= 0) {
            bowl.Field(BowlFieldStageStartTime) = status.GetTime();
            CUserDataMgr::SaveGardenData(number, BowlFieldStageStartTime, status.GetTime());
        }
        status.m_mapBowl[number] = bowl;
    }
    LoadRange(status.m_mapSeed, keys::kSeed, 1, kSeedKinds);
    LoadFields(kSavedGardenCounters);
}
