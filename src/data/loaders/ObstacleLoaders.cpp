/*
 * Reads the obstacles that cover cells, the statues to collect and the pictures, sounds and
 * actions of the layers. The three public functions insert one record for each matching element
 * under the root. Nested readers fill the parts: an obstacle gathers its covered cells and hit
 * counters, a statue its variants, and a source its two sequences.
 */
#include "data/loaders/Loaders.h"

namespace loaders {
namespace {

// Turns triples into a map from the first number to the other two. try_emplace keeps the first
// triple of a state: after 2, 5, 1 a later 2, 7, 3 is ignored, and state 2 stays at 5 and 1.
std::map<int, TwoNumber> ReadStatusChanges(XmlElement target)
{
    std::map<int, TwoNumber> changes;
    for (const auto& [state, first, second] : target.Tuples<ThreeElementDes, 3>("statusChangeList"))
        changes.try_emplace(state, TwoNumber{first, second});
    return changes;
}

// InitEndIndex falls back to -1, so that an absent attribute can be told from index 0.
TargetInfo ReadHitCounter(XmlElement target)
{
    return {
        .Mode = target.Int("Mode"),
        .Pos = target.Pair("Pos"),
        .Offset = target.Pair("Offset"),
        .EffectType = target.Ints("EffectType"),
        .Rescoure = target.Text("Rescoure"),
        .hasNumber = target.Int("hasNumber"),
        .TargetCount = target.Int("TargetCount"),
        .NumberFnt = target.Text("NumberFnt"),
        .NumberOffset = target.Pair("NumberOffset"),
        .Generate = target.Tuple<ThreeElementDes, 3>("Generate"),
        .StatusChange = target.Int("StatusChange"),
        .initExportJson = target.Text("initExportJson"),
        .initArmature = target.Text("initArmature"),
        .initIndex = target.Int("initIndex"),
        .InitEndIndex = target.Int("InitEndIndex", -1),
        .DispearIndex = target.Int("DispearIndex"),
        .statusChangeList = ReadStatusChanges(target),
    };
}

Scopeinfo ReadCoveredCell(XmlElement cell)
{
    return {.Index = cell.Pair("Index"), .Source = cell.Text("Source")};
}

// EffectType may hold several pairs, but the record keeps only one, the last: 1, 2 followed by 3,
// 4 gives 3, 4. The check for an empty list must stay, because back() on an empty vector is
// undefined.
ArroundInfo ReadArround(XmlElement obstacle)
{
    const auto effectTypes = obstacle.Tuples<TwoNumber, 2>("EffectType");
    return {
        .EraseCondition = obstacle.Int("EraseCondition"),
        .EffectType = effectTypes.empty() ? TwoNumber{} : effectTypes.back(),
        .EraseContent = obstacle.Tuples<TwoNumber, 2>("EraseContent"),
        .Scope = obstacle.Child("Scope").List("Des", ReadCoveredCell),
        .Rescoure = obstacle.Text("Rescoure"),
        .Targets = obstacle.List("Target", ReadHitCounter),
        .BlankOffset = obstacle.Pair("BlankOffset"),
        .PosOffset = obstacle.Pair("PosOffset"),
        .AliveTimes = obstacle.Int("AliveTimes"),
    };
}

SpecialCollectInfo ReadStatueVariant(XmlElement variant)
{
    return {
        .Scope = variant.Tuples<GlimmixPointDes, 2>("Scope"),
        .Source = variant.Text("Source"),
        .Icon = variant.Text("Icon"),
        .offset = variant.Pair("offset"),
        .Scale = variant.Real("Scale"),
        .Rotation = variant.Int("Rotation"),
    };
}

// The ID is stored in the record although ReadSpecialCollects also uses it as the key, so code
// that holds only the record still knows it.
SpecialCollectDes ReadStatue(XmlElement statue)
{
    return {
        .ID = statue.Int("ID"),
        .Icon = statue.Text("Icon"),
        .Types = statue.Table("Type", "ID", ReadStatueVariant),
    };
}

// An action without a Type counts as BlockActionArmature. The interval is read as a whole number
// and then converted, since braces do not allow an int variable to narrow to float.
BlockActionDes ReadBlockAction(XmlElement action)
{
    return {
        .Type = action.Int("Type", BlockActionArmature),
        .ExportJson = action.Text("ExportJson"),
        .Plist = action.Text("Plist"),
        .ActionName = action.Text("ActionName"),
        .PlayIndex = action.Int("PlayIndex"),
        .Pre = action.Text("Pre"),
        .FrameNum = action.Int("FrameNum"),
        .Interval = static_cast<float>(action.Int("Interval")),
    };
}

SourceDes ReadSource(XmlElement element)
{
    SourceDes source;
    source.Normal = element.Text("Normal");
    // Absent attributes leave no gap, so a position in Adds does not tell the attribute's number:
    // with Add1 and Add3 alone, Add3 is at index 1.
    for (const char* add : {"Add1", "Add2", "Add3"})
        if (element.Has(add))
            source.Adds.push_back(element.Text(add));
    for (const XmlElement& sequence : element.Children("Seq")) {
        // Type 1 selects the Seq1 fields and any other number the break fields. If several
        // sequences of one kind follow each other, the last one's sound remains, while their
        // actions add up in file order.
        const bool isBreak = sequence.Int("Type") != 1;
        (isBreak ? source.BreakSound : source.Seq1Sound) = sequence.Text("Sound");
        sequence.Append("Action", isBreak ? source.BreakActions : source.Seq1Actions, ReadBlockAction);
    }
    return source;
}

} // namespace

void ReadArrounds(XmlElement root, ArroundTable& obstacles)
{
    root.Insert("Arround", "ID", obstacles, ReadArround);
}

void ReadSpecialCollects(XmlElement root, SpecialCollectTable& statues)
{
    root.Insert("Collect", "ID", statues, ReadStatue);
}

void ReadSources(XmlElement root, SourceTable& layers)
{
    root.Insert("Source", "Id", layers, ReadSource);
}

} // namespace loaders
