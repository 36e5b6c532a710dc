/*
 * Loads the game's configuration tables and answers lookups in them. A typical loader names one
 * packed XML file, the reader that understands it and the tables to fill; Load passes these to
 * LoadPackedXml, which reads, unpacks and parses the file and logs a failure. LoadConfigFiles
 * chains the loaders needed at start-up. Level lookups go through getStageDatas, which picks the
 * level set by game type, so that type has to be set before levels are requested.
 */
#include "data/CConfigFileMgr.h"

#include "data/loaders/Loaders.h"
#include "data/xml/PackedXml.h"
#include "engine/services/Files.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/Log.h"

#include <algorithm>

namespace {

// Ties a reader to its tables. They are captured by reference, so the reader fills the manager's
// own members and nothing is copied back afterwards.
template <class Read, class... Tables>
bool Load(const char* path, Read read, Tables&... tables)
{
    return CConfigFileMgr::LoadPackedXml(path, [&](XmlElement root) { read(root, tables...); });
}

XmlResult ReadPackedFile(std::string_view path, const std::function<void(XmlElement)>& read)
{
    // Reading, unpacking and parsing can fail separately, and the result carries a reason for the
    // log. The reader is passed on only once the text has been unpacked, so a missing or damaged
    // file leaves the tables untouched.
    const std::optional<std::string> packed = engine::GetFiles().Read(path);
    if (!packed)
        return {"the file is missing or unreadable"};
    const std::optional<std::string> text = UnpackXml(*packed);
    if (!text)
        return {"the file is damaged or not packed"};
    return ReadXml(*text, read);
}

bool ShowsColour(const BlankDes& cell)
{
    // Two layers decide whether a cell's colour can be seen. The slot must be empty or hold one of
    // the three block types listed, and no chocolate or bee cover may lie over it. An open cell
    // with an empty slot therefore still gives false under a bee cover. Colour balls are left out
    // as well.
    const int slot = cell.m_nSlotBlockType;
    const bool coloured = slot == BlockType::None || slot == BlockType::TimeBomb || slot == BlockType::LuckySack ||
                          slot == BlockType::ColorStone;
    const bool hidden = CheckIfChocolate(cell.m_nFixedBlockType) || cell.m_nFixedBlockType == BlockType::BeeCover;
    return coloured && !hidden && cell.m_nExist == CellExist::Open && cell.m_nSpecialKind != SpecialKind::ColorBall;
}

/// Blocks, beans and diamonds stand on cells of colours that no element has, or of one that the level never plays.
bool PlaysColour(const StageInfo& level, int colour)
{
    // An empty BallSeq sets no limit, so any match colour passes. With a BallSeq of 1, 2 and 3,
    // colour 4 is refused even if it is a match colour.
    return IsMatchColor(colour) && (level.BallSeq.empty() || CConfigFileMgr::CheckIntInArray(colour, level.BallSeq));
}

} // namespace

bool CConfigFileMgr::LoadPackedXml(std::string_view path, const std::function<void(XmlElement)>& read)
{
    // The error is logged here together with the path, so callers need only pass the false result
    // on.
    const XmlResult result = ReadPackedFile(path, read);
    if (!result)
        engine::LogError("Cannot load {}: {}", path, result.Error);
    return static_cast<bool>(result);
}

bool CConfigFileMgr::LoadConfigFiles()
{
    // The chain stops at the first loader that fails, and the tables after it stay unfilled. The
    // alternative levels, the editor configuration and the growing sprites are not part of it;
    // whoever needs them must call their loaders.
    return LoadScenesConfig(0) && LoadEraseRuleConfig() && LoadSelectStageShowConfig() && LoadEcnomicOutConfig() &&
           LoadShopConfig() && LoadCostConfig() && LoadDailyAwardConfig() && LoadGuideConfig() &&
           LoadSpecialCollectConfig() && LoadSourceConfig() && LoadArroundEraseConfig() &&
           LoadSelectStageActionInfo() && LoadSpecialComposeInfo() && LoadWordInfo() && LoadMailDataInfo() &&
           LoadLevelRelatedInfo() && LoadBigStageShowInfo() && LoadStoryInfo() && LoadControlRule() &&
           LoadAnnorInfo() && LoadLightConfigInfo() && LoadSkyArenaConfigInfo() && LoadLevelAnnorDataInfo() &&
           LoadLevelTaskInfo() && LoadLevelStarAwardInfo() && LoadGardenInfo() && LoadChineseWordInfo();
}

bool CConfigFileMgr::LoadScenesConfig(int which)
{
    // 0 loads the main levels and any other value the alternative set. They go into separate
    // tables, so loading one leaves the other in place.
    if (which != 0)
        return Load("config/NewSceneLevels.xml", loaders::ReadLevels, m_mapAlternativeStages);
    return Load("config/GameSceneNormal.xml", loaders::ReadLevels, m_mapStages);
}

bool CConfigFileMgr::LoadEditotConfig()
{
    return Load("config/GameEditor.xml", loaders::ReadEditorConfig, Editor);
}

bool CConfigFileMgr::LoadGrowingSpritesInfo()
{
    return Load("config/RenderScope.xml", loaders::ReadGrowingSprites, GrowingSpriteIndex, m_mapGrowingSprites);
}

bool CConfigFileMgr::LoadEraseRuleConfig()
{
    return Load("config/Rule_Normal.xml", loaders::ReadEraseRules, m_mapEraseRules);
}

bool CConfigFileMgr::LoadSelectStageShowConfig()
{
    return Load("config/GamePos.xml", loaders::ReadMapPages, m_mapPages);
}

bool CConfigFileMgr::LoadEcnomicOutConfig()
{
    // The economy, shop and cost loaders all fill m_Economy, from three different files. A reader
    // that cleared the whole structure would wipe out what the earlier ones had loaded.
    return Load("config/GameEcnomic.xml", loaders::ReadEconomy, m_Economy, StateLists);
}

bool CConfigFileMgr::LoadShopConfig()
{
    return Load("config/GameShop.xml", loaders::ReadShop, m_Economy);
}

bool CConfigFileMgr::LoadCostConfig()
{
    return Load("config/GameCost.xml", loaders::ReadCosts, m_Economy);
}

bool CConfigFileMgr::LoadDailyAwardConfig()
{
    return Load("config/Daily.xml", loaders::ReadDailyAwards, DailyAwards);
}

bool CConfigFileMgr::LoadGuideConfig()
{
    return Load("config/Guide.xml", loaders::ReadGuides, m_mapGuides);
}

bool CConfigFileMgr::LoadSpecialCollectConfig()
{
    return Load("config/SpecialCollect_Normal.xml", loaders::ReadSpecialCollects, m_mapSpecialCollects);
}

bool CConfigFileMgr::LoadSourceConfig()
{
    return Load("config/SourceDes.xml", loaders::ReadSources, m_mapSources);
}

bool CConfigFileMgr::LoadArroundEraseConfig()
{
    return Load("config/AroundErase_Normal.xml", loaders::ReadArrounds, m_mapArrounds);
}

bool CConfigFileMgr::LoadSelectStageActionInfo()
{
    return Load("config/MapDes.xml", loaders::ReadMapAnimations, m_mapAnimations);
}

bool CConfigFileMgr::LoadSpecialComposeInfo()
{
    return Load("config/Compose_Rule_Normal.xml", loaders::ReadComposeRules, m_mapComposeRules);
}

bool CConfigFileMgr::LoadWordInfo()
{
    return Load("config/Language/words_cn.xml", loaders::ReadWords, WordInfos);
}

bool CConfigFileMgr::LoadMailDataInfo()
{
    // Mails come from the key-value store, not from a packed file. The result is true whatever the
    // store holds, so this step never breaks the start-up chain.
    loaders::AppendAll(MailAskList, DecodeMails(engine::GetStore().GetString(kMailAskKey)));
    loaders::AppendAll(MailGiftList, DecodeMails(engine::GetStore().GetString(kMailGiftKey)));
    return true;
}

bool CConfigFileMgr::LoadLevelRelatedInfo()
{
    return Load("config/Level_Des.xml", loaders::ReadMapStages, MapStages);
}

bool CConfigFileMgr::LoadBigStageShowInfo()
{
    return Load("config/BigSelectStageDes.xml", loaders::ReadChapterScenery, ChapterScenery);
}

bool CConfigFileMgr::LoadStoryInfo()
{
    return Load("config/Story.xml", loaders::ReadStories, Stories);
}

bool CConfigFileMgr::LoadControlRule()
{
    return Load("config/GamePlay.xml", loaders::ReadControlRules, ControlRules);
}

bool CConfigFileMgr::LoadAnnorInfo()
{
    return Load("config/Annor.xml", loaders::ReadHonours, AnnorInfos);
}

bool CConfigFileMgr::LoadLightConfigInfo()
{
    return Load("config/LightStar.xml", loaders::ReadLightSky, BigGift, LightLevels);
}

bool CConfigFileMgr::LoadSkyArenaConfigInfo()
{
    return Load("config/SkyArena.xml", loaders::ReadSkyArenas, SkyArenas);
}

bool CConfigFileMgr::LoadLevelAnnorDataInfo()
{
    return Load("config/Level_Annor.xml", loaders::ReadHonourMarkers, LevelAnnors);
}

bool CConfigFileMgr::LoadLevelTaskInfo()
{
    return Load("config/Level_Task.xml", loaders::ReadTasks, BigSceneTasks);
}

bool CConfigFileMgr::LoadLevelStarAwardInfo()
{
    // The reader receives the whole manager instead of single tables, unlike the other loaders.
    return Load("config/LevelStarBox.xml", loaders::ReadChests, *this);
}

bool CConfigFileMgr::LoadGardenInfo()
{
    return Load("config/Garden.xml", loaders::ReadGarden, Garden);
}

bool CConfigFileMgr::LoadChineseWordInfo()
{
    return Load("config/ChineseWords.xml", loaders::ReadPlainTexts, ChineseWords);
}

StageTable& CConfigFileMgr::getStageDatas()
{
    // Any type other than the main one shares the alternative table. It has no levels until
    // LoadScenesConfig has run with a value other than 0, which LoadConfigFiles does not do.
    return m_nGameType == GameTypeMain ? m_mapStages : m_mapAlternativeStages;
}

StageInfo& CConfigFileMgr::getStageInfoByStageID(int id)
{
    StageTable& stages = getStageDatas();
    if (const auto found = stages.find(id); found != stages.end())
        return found->second;
    // An unknown id gets a shared blank level, cleared on each such lookup. Changes made to it are
    // lost at the next unknown id, and references handed out earlier see the same object, so do
    // not hold on to one.
    m_UnknownStage = {};
    return m_UnknownStage;
}

void CConfigFileMgr::GetStageElementType(int id, std::vector<int>& colours)
{
    const StageInfo& level = getStageInfoByStageID(id);
    // Colours are added in the order the cells first show them: cells with 3, 1 and 3 give 3, 1.
    // The list is not cleared first, so colours the caller already put in stay and are not added
    // twice.
    for (const BlankDes& cell : level.InitScene)
        if (ShowsColour(cell) && PlaysColour(level, cell.m_nColor) && !CheckIntInArray(cell.m_nColor, colours))
            colours.push_back(cell.m_nColor);
}

bool CConfigFileMgr::CheckIntInArray(int value, const std::vector<int>& values)
{
    return std::ranges::find(values, value) != values.end();
}

const SourceDes& CConfigFileMgr::getSourceInfoByID(int id) const
{
    return FindOrEmpty(m_mapSources, id);
}

const SourceDes& CConfigFileMgr::getSourceInfoByID(int id, int& found) const
{
    // `found` is written only when the id is missing. The caller must give it another value
    // beforehand, or a -1 from an earlier lookup would still be there after a successful one.
    if (!m_mapSources.contains(id))
        found = -1;
    return getSourceInfoByID(id);
}
