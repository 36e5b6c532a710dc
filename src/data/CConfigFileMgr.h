#pragma once

#include "base/Singleton.h"
#include "data/Lookup.h"
#include "data/records/Economy.h"
#include "data/records/EditorConfig.h"
#include "data/records/GameType.h"
#include "data/records/Garden.h"
#include "data/records/Guides.h"
#include "data/records/Honours.h"
#include "data/records/Mail.h"
#include "data/records/MapAnimations.h"
#include "data/records/MapPages.h"
#include "data/records/Obstacles.h"
#include "data/records/Rules.h"
#include "data/records/Scenery.h"
#include "data/records/SkyEvents.h"
#include "data/records/StageInfo.h"
#include "data/records/Stories.h"
#include "data/records/Tasks.h"
#include "data/records/Texts.h"

#include <functional>
#include <string_view>
#include <vector>

class XmlElement;

/// Holds the game's configuration: filled at start-up, read in place afterwards.
///
/// A loader adds to its table, where the first record of a key wins. It logs its source and returns false when
/// that is missing or malformed. The chests (StarNeed, LevelNeed and their awards) are members through the base.
class CConfigFileMgr : public Singleton<CConfigFileMgr>, public ChestTables {
public:
    /// Runs the game's loaders in order, up to the first that fails.
    bool LoadConfigFiles();

    /// Hands the root of a packed resource to `read`. Logs the path and the reason when anything fails.
    static bool LoadPackedXml(std::string_view path, const std::function<void(XmlElement)>& read);

    bool LoadEditotConfig();       ///< Comes before everything else, since it names the run mode.
    bool LoadGrowingSpritesInfo(); ///< Only the growth test needs it.

    bool LoadScenesConfig(int which = 0); ///< 0 the main levels, otherwise the alternative set.
    bool LoadEraseRuleConfig();
    bool LoadSelectStageShowConfig();
    bool LoadEcnomicOutConfig();
    bool LoadShopConfig();
    bool LoadCostConfig();
    bool LoadDailyAwardConfig();
    bool LoadGuideConfig();
    bool LoadSpecialCollectConfig();
    bool LoadSourceConfig();
    bool LoadArroundEraseConfig();
    bool LoadSelectStageActionInfo();
    bool LoadSpecialComposeInfo();
    bool LoadWordInfo();
    bool LoadMailDataInfo(); ///< From the save, not from a file.
    bool LoadLevelRelatedInfo();
    bool LoadBigStageShowInfo();
    bool LoadStoryInfo();
    bool LoadControlRule();
    bool LoadAnnorInfo();
    bool LoadLightConfigInfo();
    bool LoadSkyArenaConfigInfo();
    bool LoadLevelAnnorDataInfo();
    bool LoadLevelTaskInfo();
    bool LoadLevelStarAwardInfo();
    bool LoadGardenInfo();
    bool LoadChineseWordInfo();
    bool LoadStageAnnorDataInfo() { return true; }

    /// The game state reports its GameType here: GameTypeMain plays the main levels, any other the alternative set.
    void SetGameType(int gameType) { m_nGameType = gameType; }

    StageTable& getStageDatas();
    /// An unknown id gives an empty record, and changes to that one do not last.
    StageInfo& getStageInfoByStageID(int id);
    /// Appends the colours of the level's initial elements that `colours` does not hold yet: only those that the level
    /// plays (its BallSeq, or any colour that matches when it lists none).
    void GetStageElementType(int id, std::vector<int>& colours);
    static bool CheckIntInArray(int value, const std::vector<int>& values);

    /// An unknown kind gives an empty record.
    const SourceDes& getSourceInfoByID(int id) const;
    /// Sets `found` to -1 for an unknown kind, and otherwise leaves it alone.
    const SourceDes& getSourceInfoByID(int id, int& found) const;

    EraseRuleTable& getRulesInfo() { return m_mapEraseRules; }
    ComposeRuleTable& getComposeEraseInfo() { return m_mapComposeRules; }
    ArroundTable& getArroundInfo() { return m_mapArrounds; }
    SpecialCollectTable& getSpecialCollectData() { return m_mapSpecialCollects; }
    GuideTable& getGuideInfo() { return m_mapGuides; }
    MapPageTable& getSelectStageShowInfo() { return m_mapPages; }
    MapAnimationTable& getSelectStageActionInfo() { return m_mapAnimations; }
    GrowingSpriteTable& getGrowingSpritesInfo() { return m_mapGrowingSprites; }
    sEconomicData& getEcnomicInfo() { return m_Economy; }
    ItemTable& getDailyAwardInfo() { return DailyAwards; }
    WordTable& getWordInfo() { return WordInfos; }

    ItemTable DailyAwards;
    WordTable WordInfos;
    MapStageTable MapStages;
    StoryTable Stories;
    ControlRuleTable ControlRules;
    MailList MailAskList;
    MailList MailGiftList;
    BigStageDes ChapterScenery;
    ItemList BigGift; ///< For finishing the light sky.
    LightLevelTable LightLevels;
    SkyArenaTable SkyArenas;
    AnnorTable AnnorInfos;
    LevelAnnorTable LevelAnnors;
    TaskTable BigSceneTasks;
    GardenDesInfo Garden;

    // Settings and texts of the game state, which are read from here rather than copied into it.
    EditorConfig Editor;
    EconomyStateLists StateLists;
    PlainTextTable ChineseWords;
    int GrowingSpriteIndex = 1;

private:
    int m_nGameType = GameTypeMain; ///< A GameType.
    StageTable m_mapStages;
    StageTable m_mapAlternativeStages;
    StageInfo m_UnknownStage;
    EraseRuleTable m_mapEraseRules;
    ComposeRuleTable m_mapComposeRules;
    ArroundTable m_mapArrounds;
    SpecialCollectTable m_mapSpecialCollects;
    SourceTable m_mapSources;
    GuideTable m_mapGuides;
    MapPageTable m_mapPages;
    MapAnimationTable m_mapAnimations;
    GrowingSpriteTable m_mapGrowingSprites;
    sEconomicData m_Economy;
};
