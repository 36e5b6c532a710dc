/*
 * Reads the level map: which levels belong to a stage, how each page looks and how stages are
 * animated when they unlock. Each public function names a tag, a key attribute and a record
 * reader, and Insert puts the records into the caller's table. The animation readers build on each
 * other: a chapter holds stages, a stage holds pieces and processes, and both of these start from
 * ReadView. The readers keep no state between calls.
 */
#include "data/loaders/Loaders.h"

namespace loaders {
namespace {

LevelData ReadMapStage(XmlElement stage)
{
    return {stage.List("Level", [](XmlElement level) { return level.Int("RelateID"); })};
}

BlankIndexDes ReadButtonPlace(XmlElement place)
{
    return {place.Int("PosX"), place.Int("PosY")};
}

StageShowActionDes ReadDecoration(XmlElement action)
{
    return {
        .File = action.Text("File"),
        .Action = action.Text("Action"),
        .Index = action.Int("Index"),
        .PosX = action.Real("PosX"),
        .PosY = action.Real("PosY"),
    };
}

// The texts of a page are not attributes of the page itself: each sits in the Value attribute of a
// child element of its own. Button places are keyed by Id, while decorations form a plain list.
SelectStageInfo ReadPage(XmlElement page)
{
    return {
        .Path = page.Child("Path").Text("Value"),
        .Des = page.Child("Des").Text("Value"),
        .StageButton = page.Child("StageButton").Text("Value"),
        .Poss = page.Child("Poss").Table("Pos", "Id", ReadButtonPlace),
        .Actions = page.Child("Actions").List("Action", ReadDecoration),
    };
}

// The position is one Pos attribute in the file but two fields in the record. Without a ResFrom
// attribute the value is 1, the same one that ReadOpeningView sets.
MapPieceView ReadView(XmlElement piece)
{
    const engine::Vec2 position = piece.Point("Pos");
    return {
        .Type = piece.Int("Type"),
        .ExportJson = piece.Text("ExportJson"),
        .Armature = piece.Text("Armature"),
        .Index = piece.Int("Index"),
        .PosX = position.x,
        .PosY = position.y,
        .Zorder = piece.Int("Zorder"),
        .Res = piece.Text("Res"),
        .ResFrom = piece.Int("ResFrom", 1),
    };
}

/// A chapter's opening piece spells its picture attribute differently, and always takes it from a file.
MapPieceView ReadOpeningView(XmlElement piece)
{
    // ReadView has to run first, since it fills Res and ResFrom from the ordinary attributes and
    // the next two lines replace both.
    MapPieceView view = ReadView(piece);
    view.Res = piece.Text("res");
    view.ResFrom = 1;
    return view;
}

// The values are matched to the fields of StageActionInfo by position, so the order here has to
// follow the order of its declaration.
StageActionInfo ReadPiece(XmlElement piece)
{
    return {ReadView(piece), piece.Int("ID"), piece.Ints("RandomRange"), piece.Real("TimeLimit")};
}

// A process is a piece with extra fields: ReadPiece fills the common part from the same element,
// and the assignments add the rest.
StageProcessActionInfo ReadProcess(XmlElement element)
{
    StageProcessActionInfo process{ReadPiece(element)};
    process.MainId = element.Truncated("MainId");
    process.Timer = element.Real("Timer");
    process.RelateMainID = element.Truncated("RelateMainID");
    process.RelateTo = element.Truncated("RelateTo");
    process.Delete = element.Truncated("Delete");
    return process;
}

// The InitStatus and EndStatus elements are pieces themselves and also hold further pieces as
// Child elements, so each is read twice, once for itself and once for its children.
OneStageActionInfo ReadUnlockAnimation(XmlElement stage)
{
    const XmlElement start = stage.Child("InitStatus");
    const XmlElement end = stage.Child("EndStatus");
    OneStageActionInfo animation{
        .InitStatus = ReadPiece(start),
        .InitChild = start.List("Child", ReadPiece),
        .Processes = stage.Child("Processes").List("Process", ReadProcess),
        .EndStatus = ReadPiece(end),
        .EndChild = end.List("Child", ReadPiece),
        .NeedErase = stage.Child("InitErase").Int("NeedErase"),
        .EraseTime = stage.Child("InitErase").Real("EraseTime"),
        .ProcessEffect = stage.Text("ProcessEffect"),
        .EndEffect = stage.Text("EndEffect"),
        .ButtonShowDelay = stage.Real("ButtonShowDelay"),
    };
    // ReadPiece took the ID from the attribute ID, but the starting piece carries its number in
    // MainId. With MainId 5 the piece ends up with ID 5, whatever ReadPiece found. The end piece
    // keeps its ID.
    animation.InitStatus.ID = start.Int("MainId");
    return animation;
}

BigStageActionInfo ReadChapterAnimations(XmlElement chapter)
{
    return {ReadOpeningView(chapter.Child("PreAciton")), chapter.Real("Time"), chapter.Truncated("Border"),
            chapter.Table("Stage", "ID", ReadUnlockAnimation)};
}

} // namespace

void ReadMapStages(XmlElement root, MapStageTable& stages)
{
    root.Insert("BigLevel", "ID", stages, ReadMapStage);
}

// The key here is Id, in ReadMapStages it is ID. XML names are case-sensitive, so the two cannot
// be swapped.
void ReadMapPages(XmlElement root, MapPageTable& pages)
{
    root.Insert("Stage", "Id", pages, ReadPage);
}

void ReadMapAnimations(XmlElement root, MapAnimationTable& chapters)
{
    root.Insert("BigStage", "Id", chapters, ReadChapterAnimations);
}

} // namespace loaders
