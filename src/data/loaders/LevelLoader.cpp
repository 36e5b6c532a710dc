/*
 * Builds the level table: ReadLevels inserts one StageInfo for each Scene, put together by
 * ReadLevel from the head attributes, the board, the targets and the other data. The head comes
 * first, because its BlankType gives the number of columns, which turns rows and columns into cell
 * indices in the later steps. Number groups are checked for length before they are read by
 * position.
 */
#include "data/loaders/Loaders.h"

#include "base/BoardGeometry.h"

namespace loaders {
namespace {

// Indices are worked out in 64 bits, so that an absurd row in a file wraps instead of overflowing.
int CellIndex(long long row, long long column, int columns)
{
    return static_cast<int>(row * columns + column);
}

std::vector<BlankIndexDes> Cells(XmlElement element, const char* attribute)
{
    return element.Tuples<BlankIndexDes, 2>(attribute);
}

LuckyList Weighted(XmlElement element, const char* attribute = "value")
{
    return element.Tuples<LuckySpecialItemType, 3>(attribute);
}

/// The first "Time" child and every element after it, whatever its name.
std::map<int, LuckyList> ReadTimes(XmlElement parent)
{
    std::map<int, LuckyList> times;
    // If two elements have the same num, the first keeps its place.
    for (XmlElement time = parent.Child("Time"); time.Exists(); time = time.Next())
        times.try_emplace(time.Int("num"), Weighted(time));
    return times;
}

/// Up to four layer codes of two digits each, the lowest layer first.
void AppendLayers(int packed, BlankDes& cell)
{
    constexpr int kCodeBase = 100;
    constexpr int kTooManyLayers = 100'000'000;
    // Nine digits cannot be split into four codes, so such a number adds no layers at all.
    if (packed >= kTooManyLayers)
        return;
    // The place goes 1000000, 10000, 100, 1. For 10203 the first is skipped as too large, and the
    // others give 1, 2 and 3. Zero and negative numbers add nothing, but a 00 between codes does:
    // 10003 gives 1, 0 and 3.
    for (int place = kTooManyLayers / kCodeBase; place > 0; place /= kCodeBase)
        if (packed >= place)
            cell.m_vecBlockStack.emplace_back().m_nType = packed / place % kCodeBase;
}

/// An entry is: open, colour, special kind, layers and, optionally, more layers.
void ReadRow(XmlElement row, int columns, std::vector<BlankDes>& cells)
{
    // All rows of a level go into the same vector, so the first call makes room for the whole
    // board and later calls find it already there.
    cells.reserve(kMaxBoardCells);
    int column = 0;
    for (const std::vector<int>& numbers : row.Groups("value")) {
        // Four numbers are read by position below. A shorter entry ends this row, but the cells
        // added before it stay.
        if (!row.Require(numbers.size() >= 4, "value"))
            return;
        BlankDes& cell = cells.emplace_back();
        // num counts rows from 1, so it is lowered by one, in 64 bits because of 1LL. With 9
        // columns, the row with num 3 starts at cell 18, and its next entry is 19.
        cell.m_nIndex = CellIndex(row.Int("num") - 1LL, column++, columns);
        cell.m_nExist = numbers[0];
        cell.m_nColor = numbers[1];
        cell.m_nSpecialKind = numbers[2];
        AppendLayers(numbers[3], cell);
        // The fifth number is packed like the fourth, and its layers go on top of those already in
        // the stack.
        if (numbers.size() == 5)
            AppendLayers(numbers[4], cell);
    }
}

LineGameTarget ReadTarget(XmlElement element)
{
    LineGameTarget target;
    target.OneStar = element.Int("OneStar");
    target.TwoStar = element.Int("TwoStar");
    target.ThreeStarScore = element.Int("ThreeStarScore");
    target.TopScore = element.Int("TopScore");
    // A kind that is listed twice keeps its first count.
    for (const auto& [kind, count] : element.Tuples<TwoNumber, 2>("Value"))
        target.Value.try_emplace(kind, count);
    return target;
}

std::vector<StageSpecialCollectData> ReadStatues(XmlElement element)
{
    std::vector<StageSpecialCollectData> statues;
    // An entry has three or four numbers. Three is tried first, so that Require sees only the
    // other lengths. An entry of any other length adds no statue, and the loop goes on with the
    // next.
    for (const std::vector<int>& numbers : element.Groups("value"))
        if (numbers.size() == 3)
            statues.push_back(RecordFrom<StageSpecialCollectData, 3>(numbers.data()));
        else if (element.Require(numbers.size() == 4, "value"))
            statues.push_back(RecordFrom<StageSpecialCollectData, 4>(numbers.data()));
    return statues;
}

DiffControlPara ReadDropControl(XmlElement element)
{
    return {
        .TotalLv = element.Int("TotalLv"),
        .UseItem = element.Tuples<TwoNumber, 2>("UseItem"),
        .FailureTime = element.Tuples<TwoNumber, 2>("FailureTime"),
        .EasyBase = Weighted(element, "EasyBase"),
        .EasyContinueControl = element.Int("EasyContinueControl"),
        .LastStepControl = element.Int("LastStepControl"),
        .LastStepControlValue = Weighted(element, "LastStepControlValue"),
    };
}

// Each Fly becomes a pair of cell indices. Here the row is used as written, not lowered by one as
// in ReadRow: with 9 columns, 2 and 4 give cell 22.
std::vector<BlankIndexDes> ReadFlys(XmlElement element, int columns)
{
    return element.List("Fly", [columns](XmlElement fly) {
        const TwoNumber from = fly.Pair("from");
        const TwoNumber to = fly.Pair("to");
        return BlankIndexDes{CellIndex(from.Num1, from.Num2, columns), CellIndex(to.Num1, to.Num2, columns)};
    });
}

/// An entry is a cell and a side, or a ready key followed by kWallValue.
std::map<int, int> ReadWalls(XmlElement element)
{
    constexpr int kBottomSide = 1;
    std::map<int, int> walls;
    for (const auto& [cell, side] : element.Tuples<TwoNumber, 2>("Value")) {
        // The last digit of a key tells the side: cell 23 gives 230 for the bottom side and 231
        // for any other. A ready key is taken unchanged. The product is worked out in 64 bits, so
        // a huge cell number cannot overflow before the cast.
        const long long key = side == kWallValue ? cell : cell * 10LL + (side == kBottomSide ? 0 : 1);
        // The value is the same for all walls, so a wall given in both forms, or twice, ends up as
        // one entry.
        walls.try_emplace(static_cast<int>(key), kWallValue);
    }
    return walls;
}

std::vector<RiverData> ReadConveyors(XmlElement element)
{
    std::vector<RiverData> conveyors;
    // A conveyor needs at least two cells. A shorter group is left out, and the others are still
    // read.
    for (const std::vector<int>& cells : element.Groups("Value"))
        if (element.Require(cells.size() >= 2, "Value"))
            conveyors.emplace_back().Cells = cells;
    return conveyors;
}

ButterFlyRule ReadButterflyRule(XmlElement element)
{
    // The file puts the wave limits before the board limits, while the record takes them the other
    // way round: 1, 5, 2, 3, 4, 8 is stored as 1, 5, 4, 8, 2, 3. Keep the two orders apart when
    // changing either.
    const auto [periodic, period, minWave, maxWave, minOnBoard, maxOnBoard] =
        element.TupleOr<std::array<int, 6>, 6>("Rule", {});
    return {periodic, period, minOnBoard, maxOnBoard, minWave, maxWave};
}

// Some elements spell the attribute Value and others value. XML tells the two apart, so each call
// must keep the spelling of its element.
void ReadOtherData(XmlElement other, int columns, StageInfo& level)
{
    level.DropPoints = Cells(other.Child("DropPoints"), "Value");
    level.SpecialCollectData = ReadStatues(other.Child("SpecialCollectData"));
    level.OutPoints = Cells(other.Child("OutPoints"), "value");
    level.KeyOutPoints = Cells(other.Child("KeyOutPoints"), "value");
    level.DropControl = ReadDropControl(other.Child("DropControl"));
    // DropControl is read twice: ReadDropControl takes its attributes, and this call its Time
    // children. ButterFlys below likewise gives both cells and a rule.
    level.DropControlTimes = ReadTimes(other.Child("DropControl"));
    level.LuckyGenerate = Weighted(other.Child("LuckyGenerate"));
    level.ChangeColor = Weighted(other.Child("ChangeColor"));
    level.ArroundData = other.Child("ArroundData").Tuples<ArroundData, 3>("value");
    level.Flys = ReadFlys(other.Child("Flys"), columns);
    level.InFlys = ReadFlys(other.Child("InFlys"), columns);
    level.Paddle = ReadWalls(other.Child("Paddle"));
    level.MoveStep = ReadConveyors(other.Child("MoveStep"));
    level.ButterFlys = Cells(other.Child("ButterFlys"), "Value");
    level.ButterFlysRule = ReadButterflyRule(other.Child("ButterFlys"));
}

// A scene may leave out attributes, and the second argument is what the level then gets, such as
// 30 for Step. Changing one alters every level that does not set it.
StageInfo ReadHead(XmlElement scene)
{
    StageInfo level;
    level.Dif = scene.Int("Dif");
    level.TimeMode = scene.Int("TimeMode");
    level.AddStepOrTimeDropControl = scene.Tuple<std::array<int, 3>, 3>("AddStepOrTimeDropControl", {-1, 0, 0});
    level.Step = scene.Int("Step", 30);
    level.Bomb = scene.Int("Bomb", 10);
    level.DropMethod = scene.Int("DropMethod");
    level.KeyMethod = scene.Int("KeyMethod");
    level.StepAward = scene.Int("StepAward", 100);
    level.BlankType = scene.Int("BlankType", 2);
    level.Bgflag = scene.Int("Bgflag");
    level.FirstAward = scene.Int("FirstAward");
    level.Star1 = scene.Int("Star1");
    level.Star2 = scene.Int("Star2");
    level.Star3 = scene.Int("Star3");
    level.PowerValue = scene.Int("PowerValue", 100);
    level.PowerAward = scene.Int("PowerAward", 4);
    level.BoosterTips = scene.TupleOr<BoosterTip, 2>("BoosterTips", {0, BoosterKing});
    level.Buff = scene.TupleOr<std::array<int, 4>, 4>("Buff", {2, 1, 2, 3});
    return level;
}

StageInfo ReadLevel(XmlElement scene)
{
    StageInfo level = ReadHead(scene);
    // Needs BlankType, so ReadHead must have run. The rows of the board and the Flys both use this
    // number.
    const int columns = ShapeOfBlankType(level.BlankType).columns;

    const XmlElement board = scene.Child("InitScene");
    // The result is not used here, so the rest of the level is read whether or not there is a
    // board.
    scene.Require(board.Exists(), "InitScene");
    level.RandomInitElement = board.Int("RandomInitElement");
    // Cells are stored in the order of the file, but their index comes from num. Look at m_nIndex
    // rather than the position in InitScene, as rows may be out of order or left out.
    for (const XmlElement& row : board.Children("Seq"))
        ReadRow(row, columns, level.InitScene);

    level.Target = ReadTarget(scene.Child("Target"));
    level.BallSeq = scene.Child("BallSeq").Ints("Value");
    level.ElementOut = ReadTimes(scene.Child("ElementOut"));
    // Takes only the first Time and ignores its num, unlike ElementOut, which keeps a list for
    // each num.
    level.InitElements = Weighted(scene.Child("InitElements").Child("Time"));
    ReadOtherData(scene.Child("OtherData"), columns, level);
    return level;
}

} // namespace

// Also used by ParseLevels, so levels from plain text are read by the same rules as any others
// that come through here.
void ReadLevels(XmlElement root, StageTable& levels)
{
    root.Insert("Scene", "id", levels, ReadLevel);
}

} // namespace loaders
