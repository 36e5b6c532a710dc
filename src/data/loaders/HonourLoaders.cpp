/*
 * Reads three tables about the player's progress: honours, the honour markers of chapters, and
 * chapter tasks. Each is keyed by ID at the top and holds an inner table, also keyed by ID, for
 * its steps or big levels. The readers are nested to match: the outer one passes the inner one to
 * Table.
 */
#include "data/loaders/Loaders.h"

namespace loaders {
namespace {

AnnorDes ReadHonourStep(XmlElement step)
{
    // The file keeps both numbers in one Value attribute, and the record splits them into Value1
    // and Value2.
    const TwoNumber value = step.LeadingPair("Value");
    return {
        .Type = step.Int("Type"),
        .Value1 = value.Num1,
        .Value2 = value.Num2,
        .Award = step.Items("Award"),
        .DesType = step.Int("DesType"),
        .DesImage = step.Text("DesImage"),
        .DesTxtID = step.Int("DesTxtID"),
    };
}

AnnorInfo ReadHonour(XmlElement honour)
{
    return {
        .NameType = honour.Int("NameType"),
        .Icon = honour.Text("Icon"),
        .NameImage = honour.Text("NameImage"),
        .NameTxtID = honour.Int("NameTxtID"),
        .Des = honour.Table("AnnorDes", "ID", ReadHonourStep),
    };
}

LevelAnnorSourceDes ReadMarker(XmlElement marker)
{
    return {
        .Type = marker.Int("Type"),
        .Source = marker.Text("Source"),
        .BG = marker.Text("BG"),
        .PosX = marker.Int("PosX"),
        .PosY = marker.Int("PosY"),
    };
}

// The chapter element carries the same marker attributes as its BigLevel children, so ReadMarker
// serves both. The values are given by position and must follow the order of the members.
LevelAnnorDes ReadChapterMarker(XmlElement chapter)
{
    return {ReadMarker(chapter), chapter.Int("LevelFrom"), chapter.Int("LevelTo"),
            chapter.Table("BigLevel", "ID", ReadMarker)};
}

/// A group is a key followed by whole triples; any other is skipped.
std::map<int, std::vector<ThreeElementDes>> ReadTaskAwards(XmlElement chapter)
{
    std::map<int, std::vector<ThreeElementDes>> awards;
    for (const std::vector<int>& group : chapter.Groups("Award")) {
        // The seven numbers 7, 1, 2, 3, 4, 5, 6 leave 1, so they make key 7 with the triples {1,
        // 2, 3} and {4, 5, 6}. An empty group leaves 0 and is skipped, which front() below relies
        // on. A key alone passes and gets an empty list.
        if (group.size() % 3 != 1)
            continue;
        std::vector<ThreeElementDes> items;
        for (std::size_t at = 1; at < group.size(); at += 3)
            items.push_back(RecordFrom<ThreeElementDes, 3>(&group[at]));
        // When a key comes up twice, the first group stays and the later one is dropped.
        awards.try_emplace(group.front(), std::move(items));
    }
    return awards;
}

TaskDes ReadTask(XmlElement task)
{
    return {.ICON = task.Text("ICON"), .DiamondNeed = task.Int("DiamondNeed"), .TaskDesId = task.Int("TaskDes")};
}

BigSceneTask ReadChapterTasks(XmlElement chapter)
{
    return {
        .MainTaskCount = chapter.Int("MainTaskCount"),
        .Award = ReadTaskAwards(chapter),
        .BigLevel = chapter.Table("BigLevel", "ID", ReadTask),
    };
}

} // namespace

void ReadHonours(XmlElement root, AnnorTable& honours)
{
    root.Insert("Annor", "ID", honours, ReadHonour);
}

void ReadHonourMarkers(XmlElement root, LevelAnnorTable& markers)
{
    root.Insert("BigStage", "ID", markers, ReadChapterMarker);
}

void ReadTasks(XmlElement root, TaskTable& chapters)
{
    root.Insert("BigStage", "ID", chapters, ReadChapterTasks);
}

} // namespace loaders
