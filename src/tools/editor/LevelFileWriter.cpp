/*
 * Turns the table of levels into the text of the XML level file and puts it on disk. LevelFileText
 * builds a TinyXML document in memory: each level goes through AppendScene, which shares its parts
 * out among the other Append functions, and these hang their elements on the parent they are
 * given. Values become text through Numbers, Entry and List, with commas inside an entry and bars
 * between entries. WriteLevelFile passes the finished text to ReplaceFile, so the disk is not
 * touched before the whole text exists.
 */
#include "tools/editor/LevelFileWriter.h"

#include "base/BoardGeometry.h"
#include "engine/services/Log.h"

#include <tinyxml.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace editor {
namespace {

// A cell's layers are split over two packed numbers. Each layer takes two decimal digits, so four
// layers with any codes up to 99 fit an int, while a fifth might overflow it.
constexpr std::size_t kLayersPerNumber = kMaxLayers / 2;

/// The codes of `StageInfo::TargetType`.
enum TargetType : int {
    // These numbers go into the file as Type and are compared with the level's TargetType, so they
    // must not be renumbered.
    TargetScore = 1,
    TargetKeys = 2,
    TargetSomeElement = 3,
    TargetSpecialItem = 4,
    TargetSpecialItemChange = 5,
    TargetIce = 6,
    TargetSave = 7,
    TargetGoodItem = 8,
};

// The numbers 3, 0 and 5 become "3,0,5"; an empty span gives an empty text.
std::string Numbers(std::span<const int> numbers)
{
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

// The array takes one element type from all its arguments, so a value that is not an int does not
// compile. The temporary array lives until Numbers has made the text.
template <class... Ints>
std::string Entry(int first, Ints... rest)
{
    return Numbers(std::array{first, rest...});
}

// clang-format off
std::string Entry(const BlankIndexDes& cell) { return Entry(cell.m_nRow, cell.m_nCol); }
std::string Entry(const TwoNumber& pair) { return Entry(pair.Num1, pair.Num2); }
// A map holds its keys as const, so this form lets List walk a map of ints directly.
std::string Entry(const std::pair<const int, int>& pair) { return Entry(pair.first, pair.second); }
std::string Entry(const LuckySpecialItemType& item) { return Entry(item.Kind, item.Value, item.Weight); }
std::string Entry(const ArroundData& obstacle) { return Entry(obstacle.Row, obstacle.Col, obstacle.Id); }
std::string Entry(const RiverData& conveyor) { return Numbers(conveyor.Cells); }
// clang-format on

std::string Entry(const StageSpecialCollectData& statue)
{
    return Entry(statue.m_nRow, statue.m_nCol, statue.m_nCollectId, statue.m_nCollectType);
}

// The last two numbers are the packed halves of the cell's layers; a cell without layers ends in
// "0,0".
std::string Entry(const BlankDes& cell)
{
    return Entry(cell.m_nExist, cell.m_nColor, cell.m_nSpecialKind, GenerateSpecialData(cell.m_vecBlockStack, 0),
                 GenerateSpecialData(cell.m_vecBlockStack, 1));
}

// The pairs 1,2 and 3,4 give "1,2|3,4". An Entry overload for a new type must be declared above
// this template, or in that type's own namespace, to be found from here.
std::string List(const auto& entries)
{
    std::string text;
    for (const auto& entry : entries)
        text += (text.empty() ? "" : "|") + Entry(entry);
    return text;
}

// The two constructors let one braced list mix numbers and texts. The name is only a pointer and
// must outlive the call, as a literal does; the value is owned.
struct Attribute {
    Attribute(const char* key, std::string text) : name(key), value(std::move(text)) {}
    Attribute(const char* key, int number) : Attribute(key, std::to_string(number)) {}

    const char* name;
    std::string value;
};

// The tree owns the element, so the reference is good while the document lives and must not be
// deleted. Elements are added at the end, so the order of calls is the order in the file.
TiXmlElement& Append(TiXmlNode& parent, const char* name, std::initializer_list<Attribute> attributes = {})
{
    auto* element = new TiXmlElement(name);
    parent.LinkEndChild(element); // Which takes it over.
    for (const Attribute& attribute : attributes)
        element->SetAttribute(attribute.name, attribute.value.c_str());
    return *element;
}

// A map is walked by rising key, so the Time elements come in that order. A time with an empty
// list still gets its element.
void AppendTimes(TiXmlElement& parent, const std::map<int, LuckyList>& times)
{
    for (const auto& [time, list] : times)
        Append(parent, "Time", {{"num", time}, {"value", List(list)}});
}

void AppendBoard(TiXmlElement& scene, const StageInfo& level)
{
    const auto [rows, columns] = ShapeOfBlankType(level.BlankType);
    std::vector<BlankDes> cells = level.InitScene;
    // Pads the copy with default cells, or cuts it, to exactly the shape's size, so that each
    // row's subspan below stays inside it.
    cells.resize(rows * columns);

    TiXmlElement& board = Append(scene, "InitScene", {{"RandomInitElement", level.RandomInitElement}});
    // Rows count from 1 in the file: on a board nine columns wide, row 2 takes cells 18 to 26 and
    // gets num 3.
    for (int row = 0; row < rows; ++row)
        Append(board, "Seq", {{"num", row + 1}, {"value", List(std::span(cells).subspan(row * columns, columns))}});
}

void AppendDropControl(TiXmlElement& other, const StageInfo& level)
{
    const DiffControlPara& control = level.DropControl;
    TiXmlElement& element = Append(other, "DropControl",
                                   {{"TotalLv", control.TotalLv},
                                    {"EasyContinueControl", control.EasyContinueControl},
                                    {"LastStepControl", control.LastStepControl},
                                    {"UseItem", List(control.UseItem)},
                                    {"FailureTime", List(control.FailureTime)},
                                    {"EasyBase", List(control.EasyBase)},
                                    {"LastStepControlValue", List(control.LastStepControlValue)}});
    AppendTimes(element, level.DropControlTimes);
}

// Here m_nRow and m_nCol hold cell indices, where the fly starts and where it ends. With nine
// columns, index 21 becomes "2,3", since 21 / 9 is 2 with 3 left over. So columns must be the
// width of the level's own shape, and never 0.
void AppendFlys(TiXmlElement& list, const std::vector<BlankIndexDes>& flys, int columns)
{
    const auto rowAndColumn = [columns](int index) { return Entry(index / columns, index % columns); };
    std::set<BlankIndexDes> written;
    for (const BlankIndexDes& fly : flys) {
        // insert tells whether the pair is new, so a repeated one is written once, at its first
        // place.
        if (written.insert(fly).second)
            Append(list, "Fly", {{"from", rowAndColumn(fly.m_nRow)}, {"to", rowAndColumn(fly.m_nCol)}});
    }
}

// The text carries no names, only places, so the order of the six numbers must not change.
std::string RuleText(const ButterFlyRule& rule)
{
    return Entry(rule.Periodic, rule.Period, rule.MinWave, rule.MaxWave, rule.MinOnBoard, rule.MaxOnBoard);
}

void AppendOtherData(TiXmlElement& scene, const StageInfo& level)
{
    std::vector<RiverData> conveyors = level.MoveStep;
    // Works on a copy: an unfinished conveyor is left out of the file but stays in the level.
    std::erase_if(conveyors, IsUnfinished);
    const int columns = ShapeOfBlankType(level.BlankType).columns;

    // The reader tells "Value" from "value".
    TiXmlElement& other = Append(scene, "OtherData");
    Append(other, "DropPoints", {{"Value", List(level.DropPoints)}});
    Append(other, "OutPoints", {{"value", List(level.OutPoints)}});
    Append(other, "KeyOutPoints", {{"value", List(level.KeyOutPoints)}});
    AppendDropControl(other, level);
    Append(other, "LuckyGenerate", {{"value", List(level.LuckyGenerate)}});
    Append(other, "ArroundData", {{"value", List(level.ArroundData)}});
    Append(other, "Paddle", {{"Value", List(level.Paddle)}});
    Append(other, "MoveStep", {{"Value", List(conveyors)}});
    Append(other, "ButterFlys", {{"Value", List(level.ButterFlys)}, {"Rule", RuleText(level.ButterFlysRule)}});
    Append(other, "SpecialCollectData", {{"value", List(level.SpecialCollectData)}});
    Append(other, "ChangeColor", {{"value", List(level.ChangeColor)}});
    AppendFlys(Append(other, "Flys"), level.Flys, columns);
    AppendFlys(Append(other, "InFlys"), level.InFlys, columns);
}

void AppendTarget(TiXmlElement& scene, const StageInfo& level)
{
    const LineGameTarget& target = level.Target;
    TiXmlElement& element = Append(scene, "Target",
                                   {{"Type", level.TargetType},
                                    {"TopScore", target.TopScore},
                                    {"ThreeStarScore", target.ThreeStarScore},
                                    {"TwoStar", target.TwoStar},
                                    {"OneStar", target.OneStar},
                                    {"Value", List(target.Value)}});

    // All eight elements are written, but only the one of the level's type carries its value. With
    // TargetType 2, Key gets its list while Score and Ice get 0, whatever the level still holds
    // for them.
    const auto typed = [&](const char* name, int type, const std::string& value, const std::string& unused = "") {
        Append(element, name, {{"Type", type}, {"Value", level.TargetType == type ? value : unused}});
    };
    typed("Score", TargetScore, Entry(target.Score), "0");
    typed("Key", TargetKeys, List(target.Key));
    typed("SomeElement", TargetSomeElement, List(target.SomeElement));
    typed("Ice", TargetIce, Entry(target.Ice), "0");
    typed("SpecialItem", TargetSpecialItem, List(target.SpecialItem));
    typed("SpecialItemChange", TargetSpecialItemChange, "");
    typed("Save", TargetSave, "");
    typed("GoodItem", TargetGoodItem, List(target.GoodItem));
}

// The id is the level's key in the table, not a field of the level.
void AppendScene(TiXmlElement& scenes, int id, const StageInfo& level)
{
    TiXmlElement& scene = Append(scenes, "Scene",
                                 {{"id", id},
                                  {"DropMethod", level.DropMethod},
                                  {"Step", level.Step},
                                  {"TimeMode", level.TimeMode},
                                  {"Bomb", level.Bomb},
                                  {"KeyMethod", level.KeyMethod},
                                  {"StepAward", level.StepAward},
                                  {"BlankType", level.BlankType},
                                  {"Bgflag", level.Bgflag},
                                  {"FirstAward", level.FirstAward},
                                  {"PowerValue", level.PowerValue},
                                  {"PowerAward", level.PowerAward},
                                  {"Star1", level.Star1},
                                  {"Star2", level.Star2},
                                  {"Star3", level.Star3},
                                  {"Dif", level.Dif},
                                  {"AddStepOrTimeDropControl", Numbers(level.AddStepOrTimeDropControl)},
                                  {"BoosterTips", Entry(level.BoosterTips.FailureCount, level.BoosterTips.ItemId)},
                                  {"Buff", Numbers(level.Buff)}});
    Append(scene, "BallSeq", {{"Value", Numbers(level.BallSeq)}});
    AppendBoard(scene, level);
    TiXmlElement& initElements = Append(scene, "InitElements");
    // InitElements is a single list, so it is wrapped in a map with the one key 1 to take the same
    // form as ElementOut. When it is empty, the element has no children.
    if (!level.InitElements.empty())
        AppendTimes(initElements, {{1, level.InitElements}});
    AppendTimes(Append(scene, "ElementOut"), level.ElementOut);
    AppendOtherData(scene, level);
    AppendTarget(scene, level);
}

/// Writes beside the file and renames, so that the old content is replaced by all of the new or not at all.
std::error_code ReplaceFile(const std::filesystem::path& path, const std::string& content)
{
    std::error_code error;
    // A bare file name has no folder to make. A folder that exists already is no error.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return error;

    // The suffix follows the whole name, extension included, so the draft lies in the same folder
    // and the rename stays within it.
    const std::filesystem::path draft = path.string() + std::string(kDraftSuffix);
    std::ofstream file(draft, std::ios::binary);
    file << content;
    // Closing flushes what is left, and a full disk may show only then, so the stream is tested
    // after this. A draft that could not be opened fails the same test.
    file.close();
    if (file)
        std::filesystem::rename(draft, path, error);
    else
        error = std::make_error_code(std::errc::io_error);

    // The removal reports into a code of its own, so that the caller still gets the first cause.
    if (std::error_code ignored; error)
        std::filesystem::remove(draft, ignored);
    return error;
}

} // namespace

// Packs one half of the layers, the first layer in the highest digits: types 12 and 5 in one half
// give 12, then 12 * 100 + 5 = 1205. Part 0 takes the first kLayersPerNumber layers, any other
// part the same number after them; a stack that ends before its part gives 0. Types must lie from
// 0 to 99, or they spill into the digits of the layer before.
int GenerateSpecialData(const std::vector<SpecialElementDataDes>& stack, int part)
{
    constexpr int kCodeBase = 100;
    const std::size_t first = part == 0 ? 0 : kLayersPerNumber;
    int packed = 0;
    for (std::size_t layer = first; layer < std::min(stack.size(), first + kLayersPerNumber); ++layer)
        packed = packed * kCodeBase + stack[layer].m_nType;
    return packed;
}

std::string LevelFileText(const StageTable& levels)
{
    TiXmlDocument document;
    // Linked before anything else, because XML allows the declaration only at the very start. The
    // document takes it over.
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement& scenes = Append(document, "Scenes");
    for (const auto& [id, level] : levels)
        AppendScene(scenes, id, level);

    TiXmlPrinter printer;
    document.Accept(&printer);
    // CStr points into the printer, so the text is copied into the returned string before the
    // printer is destroyed.
    return printer.CStr();
}

// False means that the reason is in the log and that a file already at the path keeps its old
// content.
bool WriteLevelFile(const StageTable& levels, const std::filesystem::path& path)
{
    const std::error_code error = ReplaceFile(path, LevelFileText(levels));
    if (error)
        engine::LogError("Cannot save the levels to {}: {}", path.string(), error.message());
    return !error;
}

} // namespace editor
