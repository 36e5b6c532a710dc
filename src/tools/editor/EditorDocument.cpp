/*
 * Opens the current level from the configuration's shared table, edits it in place and writes the
 * whole table to a file. Transports live in two maps of numbered pairs while they are edited,
 * because one end may be placed long before the other. The constructor fills those maps from the
 * record, and WriteFlysBack replaces the record's lists with the complete pairs, so the record's
 * own transport lists lag behind until then. SaveToFile makes that call itself before it writes.
 */
#include "tools/editor/EditorDocument.h"

#include "base/BoardGeometry.h"
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/services/Log.h"
#include "engine/text/Utf8.h"
#include "tools/editor/LevelFileWriter.h"

namespace editor {
namespace {

/// The longest name, in characters, that the window takes.
constexpr std::size_t kLongestName = 107;
/// The bytes that common file systems take for one file name, the copy's extension and its draft's suffix included.
constexpr std::size_t kLongestFileNameBytes = 255;
constexpr std::string_view kSaveAsPattern = "config/savefile/{}.xml";
// The pattern is cut at its braces: the folder is the 16 characters before them, and the extension
// begins at 16 + 2 = 18.
constexpr std::string_view kSaveAsFolder = kSaveAsPattern.substr(0, kSaveAsPattern.find("{}"));
constexpr std::string_view kSaveAsExtension = kSaveAsPattern.substr(kSaveAsFolder.size() + 2);

StageTable& Levels()
{
    return CConfigFileMgr::instance()->getStageDatas();
}

/// Fills the board up with closed cells.
void PadBoard(StageInfo& level)
{
    // Only appends: cells that the record already has stay untouched, and a record with too many
    // keeps them.
    const auto [rows, columns] = ShapeOfBlankType(level.BlankType);
    for (int index = static_cast<int>(level.InitScene.size()); index < rows * columns; ++index)
        level.InitScene.emplace_back().m_nIndex = index;
}

StageInfo ClearedLevel(int blankType)
{
    StageInfo level;
    level.BlankType = blankType;
    level.Step = 30;
    level.Bomb = 10;
    level.StepAward = 100;
    level.PowerValue = 100;
    level.PowerAward = 4;
    level.Target.OneStar = 4000;
    level.Target.TwoStar = 6000;
    level.Target.ThreeStarScore = 8000;
    level.Target.TopScore = 8000;
    level.Target.Score = 4000;
    level.BoosterTips = {0, BoosterKing};
    level.Buff = {2, 1, 2, 3};
    PadBoard(level);
    return level;
}

StageInfo DefaultLevel()
{
    // Starts from the cleared level, so only the fields that differ for a new level are set below.
    StageInfo level = ClearedLevel(kDefaultBlankType);
    level.FirstAward = 5;
    level.Star1 = 1;
    level.Star2 = 2;
    level.Star3 = 3;
    level.PowerValue = 50;
    level.PowerAward = 0;
    level.Target.TopScore = 9600;
    level.Target.Value = {{TargetKey::Score, 1000}};
    return level;
}

/// A record lists the arrival first.
std::vector<BlankIndexDes> CompletePairs(const FlyPairs& pairs)
{
    std::vector<BlankIndexDes> entries;
    for (const auto& [number, pair] : pairs) {
        // A pair with one end missing is left out of the record but stays in the editor's map.
        if (pair.from != kNoCell && pair.to != kNoCell)
            entries.push_back({pair.to, pair.from});
    }
    return entries;
}

/// A name that would overflow or leave the folder makes no copy.
bool IsSaveAsPath(std::string_view path)
{
    if (path.size() < kSaveAsFolder.size() + kSaveAsExtension.size() || !path.starts_with(kSaveAsFolder) ||
        !path.ends_with(kSaveAsExtension))
        return false;
    // What lies between folder and extension is judged as a name. The path "config/savefile/.xml"
    // is long enough to get here, yet its name is empty and is refused.
    return !WhyNotAName(
        path.substr(kSaveAsFolder.size(), path.size() - kSaveAsFolder.size() - kSaveAsExtension.size()));
}

} // namespace

std::string SaveAsPath(const std::string& name)
{
    return fmt::format("{}{}{}", kSaveAsFolder, name, kSaveAsExtension);
}

std::optional<std::string> WhyNotAName(std::string_view name)
{
    // A space at either end cannot be seen in the field, yet names another file.
    if (name.find_first_not_of(' ') == std::string_view::npos)
        return "Type a name for the copy.";
    // Reading the first and last character needs a name that is not empty, which the check before
    // has made sure of.
    if (name.front() == ' ' || name.back() == ' ')
        return "A name cannot begin or end with a space.";
    if (engine::DecodeUtf8(name).size() > kLongestName)
        return fmt::format("A name has at most {} characters.", kLongestName);
    // The limit above counts characters, this one bytes: 100 characters of three bytes each pass
    // the first but make 300 bytes and fail here.
    if (name.size() + kSaveAsExtension.size() + kDraftSuffix.size() > kLongestFileNameBytes)
        return "A name this long makes no file name.";
    if (name.find_first_of("/\\") != std::string::npos)
        return "A name cannot hold / or \\.";
    return std::nullopt;
}

EditorDocument::EditorDocument() : m_nEditStage(GameStatus().GetCurrentStage())
{
    // An existing record is left as it is; the answer tells whether the default went in. Level()
    // throws until the table has this stage, so this must come first.
    m_bNew = Levels().try_emplace(m_nEditStage, DefaultLevel()).second;
    PadBoard(Level());
    // The record lists the arrival first, so the two are swapped. Both maps draw on one counter:
    // with two visible pairs numbered 1 and 2, the hidden ones begin at 3.
    for (const auto& [to, from] : Level().Flys)
        m_mapFlys[++m_nFlyIndex] = {from, to};
    for (const auto& [to, from] : Level().InFlys)
        m_mapInFlys[++m_nFlyIndex] = {from, to};
}

StageInfo& EditorDocument::Level() const
{
    return Levels().at(m_nEditStage);
}

void EditorDocument::Clear()
{
    // Assigning into the record keeps its address, on which the inputs rely. The pair counter runs
    // on, so later pairs get fresh numbers.
    Level() = ClearedLevel(Level().BlankType);
    m_mapFlys.clear();
    m_mapInFlys.clear();
}

int EditorDocument::PlaceFlyEnd(bool visible, int FlyPair::*end, int cell)
{
    FlyPairs& pairs = Flys(visible);
    for (auto& [number, pair] : pairs) {
        // The member pointer chooses which end is meant, so one loop serves both. If pair 1 has
        // only its start, placing an arrival completes pair 1, while placing another start begins
        // a new pair.
        if (pair.*end == kNoCell) {
            pair.*end = cell;
            return number;
        }
    }
    pairs[++m_nFlyIndex].*end = cell;
    return m_nFlyIndex;
}

void EditorDocument::RemoveFlyEnds(bool visible, int cell)
{
    FlyPairs& pairs = Flys(visible);
    for (auto entry = pairs.begin(); entry != pairs.end(); ++entry) {
        // The names refer to the stored pair, so assigning to them changes the map.
        auto& [from, to] = entry->second;
        from = from == cell ? kNoCell : from;
        to = to == cell ? kNoCell : to;
        if (from == kNoCell && to == kNoCell) {
            pairs.erase(entry);
            return;
        }
    }
}

void EditorDocument::WriteFlysBack()
{
    Level().Flys = CompletePairs(m_mapFlys);
    Level().InFlys = CompletePairs(m_mapInFlys);
}

bool EditorDocument::SaveToFile(const std::optional<std::string>& path)
{
    // The record takes the complete pairs even if the path is then refused.
    WriteFlysBack();
    if (path && !IsSaveAsPath(*path)) {
        engine::LogError("Cannot save the levels to \"{}\": the name is empty, too long or not a file name", *path);
        return false;
    }
    return WriteLevelFile(Levels(), path.value_or(kLevelFilePath));
}

} // namespace editor
