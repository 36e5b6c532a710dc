/*
 * Turns parsed configuration elements into the game's record tables. A caller hands a reader the
 * root element and the targets by reference, so the caller owns the results and can let several
 * adding calls work on one table. Some readers, such as ReadLightSky, fill two targets in one
 * call. AppendAll joins plain lists, which have no key to insert under.
 */
#pragma once

#include "data/records/Economy.h"
#include "data/records/EditorConfig.h"
#include "data/records/Garden.h"
#include "data/records/Guides.h"
#include "data/records/Honours.h"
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
#include "data/xml/XmlElement.h"

/// One function for each configuration file. Each adds what lies under the file's root to the given tables.
namespace loaders {

void ReadLevels(XmlElement root, StageTable& levels);

void ReadEraseRules(XmlElement root, EraseRuleTable& rules);
void ReadComposeRules(XmlElement root, ComposeRuleTable& rules);
void ReadControlRules(XmlElement root, ControlRuleTable& rules);

void ReadArrounds(XmlElement root, ArroundTable& obstacles);
void ReadSpecialCollects(XmlElement root, SpecialCollectTable& statues);
void ReadSources(XmlElement root, SourceTable& layers);

void ReadGuides(XmlElement root, GuideTable& guides);
void ReadStories(XmlElement root, StoryTable& stories);
void ReadWords(XmlElement root, WordTable& words);
void ReadPlainTexts(XmlElement root, PlainTextTable& texts); ///< Replaces the table.

// Fills two records in one call. ReadCosts and ReadShop take the same sEconomicData type, so one
// object has to go through all three calls to hold rewards, prices and goods together.
void ReadEconomy(XmlElement root, sEconomicData& economy, EconomyStateLists& stateLists);
void ReadCosts(XmlElement root, sEconomicData& economy);
void ReadShop(XmlElement root, sEconomicData& economy);
void ReadDailyAwards(XmlElement root, ItemTable& days);
void ReadChests(XmlElement root, ChestTables& chests);

void ReadHonours(XmlElement root, AnnorTable& honours);
void ReadHonourMarkers(XmlElement root, LevelAnnorTable& markers);
void ReadTasks(XmlElement root, TaskTable& chapters);

void ReadMapStages(XmlElement root, MapStageTable& stages);
void ReadMapPages(XmlElement root, MapPageTable& pages);
void ReadMapAnimations(XmlElement root, MapAnimationTable& chapters);

void ReadChapterScenery(XmlElement root, BigStageDes& scenery);
// The gifts are appended to bigGift, so a second call with the same list leaves them in it twice.
void ReadLightSky(XmlElement root, ItemList& bigGift, LightLevelTable& levels);
void ReadSkyArenas(XmlElement root, SkyArenaTable& terms);

void ReadGarden(XmlElement root, GardenDesInfo& garden);

void ReadEditorConfig(XmlElement root, EditorConfig& config);
void ReadGrowingSprites(XmlElement root, int& shownIndex, GrowingSpriteTable& sprites);

// Copies more to the end of list and keeps order and duplicates: {1, 2} and {2, 3} give {1, 2, 2,
// 3}. The two must be different vectors, because insert does not accept a range that points into
// the vector it grows.
template <class Record>
void AppendAll(std::vector<Record>& list, const std::vector<Record>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace loaders
