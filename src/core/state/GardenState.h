#pragma once

#include <map>

/// The saved fields of a bowl, as `SaveGardenData` numbers them.
enum BowlField : int {
    BowlFieldBowlID,
    BowlFieldPlantID,
    BowlFieldFodID,
    BowlFieldPlantStage,
    BowlFieldStageStartTime,
    BowlFieldStoleCoins,
    BowlFieldCount
};

struct BowlData {
    static constexpr int kNever = -1; ///< No plant, or no weed or pest, has ever been here.
    static constexpr int kRipe = 4;
    static constexpr int kWeed = 1;
    static constexpr int kPest = 2;
    static constexpr int kTheftUndecided = 0;
    static constexpr int kSpared = -1;
    static constexpr int kStolenCoins = 50;

    int BowlID = 0;
    int PlantID = 0;
    int PlantStage = 0; ///< 1 to 3 growing, then kRipe.
    int StageStartTime = 0;
    int FodID = 0;
    int StoleCoins = 0;

    // The animation that the garden screen is playing on the bowl; not saved.
    bool Harvesting = false;
    bool Watering = false;
    bool Weeding = false;
    bool Digging = false;

    int& Field(BowlField field);
};

/// The garden's bowls and seeds. Nothing grows in the background: time is caught up when a screen asks.
class GardenState {
public:
    static constexpr int kBowlCount = 9;

    /// Prepares the garden when its screen opens.
    void CheckGardenData();
    /// Advances growth, theft and weeds to now.
    void updateGardenInfo();
    void CheckBugs();
    /// The jobs waiting, for the badge.
    int CheckGreenHouseTaskNumber();
    bool IsBowlOpen(int bowl) const;

    /// `field` is a BowlField. An unknown bowl is ignored.
    void SaveGardenData(int bowl, int field, int value);
    /// Empties a bowl after its harvest.
    void InitSomeGardenBowlData(int bowl);
    int GetSeedNumber(int id) const;
    void AddSeedNumber(int id, int count);
    void SaveEnterGardenTime();
    void SaveEnterGarden();
    void SaveEnterFriendGarden();

    std::map<int, BowlData> m_mapBowl;
    std::map<int, int> m_mapSeed;
    int m_nLastEnterGardenTime = 0;
    int m_nEnterGardenFlag = 0;
    int m_nEnterFriendGardenFlag = 0;

private:
    void PlantFirstGarden();
    void UpdateBowl(int number, const BowlData& bowl);
    void DecideTheft(int number, const BowlData& bowl);
    void Grow(int number, const BowlData& bowl);
};
