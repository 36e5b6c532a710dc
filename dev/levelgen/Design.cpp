/*
 * Designs levels from a seed and packs each as a stage record with its targets and, where a
 * mechanic is new, the cells of its tutorial. DesignCampaign gives each level number its own Dice,
 * and DesignLevel picks a shape and mechanics, places them on a Board, fills in gem colours and
 * writes the board to the record. The order matters: holes and tutorial gems come first, mechanics
 * then claim cells that are still free, and the colour fill goes last because it keeps colours
 * already set. Unscaled targets stay in the design, so ApplyScale can rebuild the record's targets
 * after the scale changes. The Dice is shared by reference, so adding or moving one draw changes
 * the later choices for that level.
 */
#include "levelgen/Design.h"

#include "base/BoardGeometry.h"
#include "base/LayerTypes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <set>

namespace levelgen {
namespace {

// ---------------------------------------------------------------------------------------------------------------
// Mechanics

enum Mechanic : int {
    // Taught by the hand-made levels.
    Colours,
    Chocolate,
    Ice,
    Fruit,
    Locks,
    Keys,
    Statues,
    Stones,
    Diamonds,
    Bees,
    Specials,
    Conveyors,
    CrystalTable,
    // Each arrives with a tutorial.
    Slime,
    TimeBombs,
    Sacks,
    SnailCats,
    ColourStones,
    Beans,
    Pillars,
    SweetBoxes,
    TripleRockets,
    LeafTree,
    Birdhouses,
    PlantLamps,
    Walls,
    DropRegions,
    DropColumns,
    // The count, not a mechanic. It sizes kMechanicInfo, so a new mechanic goes above it.
    kMechanics,
};

/// Mechanics of one group share cells or the board's rules, so a level takes at most one of each.
enum class Group { Target, Cover, Layer, Piece, Fixture, Board };

// What placement and the tutorial need to know about a mechanic. Mixes compares the groups, and
// TutorialFor reads the two flags to choose the lesson's row and cells.
struct MechanicInfo {
    const char* name;
    Group group;
    /// Whether the tutorial's match lies on the mechanic's cells rather than beside them.
    bool matchedOn = false;
    /// Whether nothing falls through its cells, so they stand at the foot of their columns.
    bool standsOnFloor = false;
};

// Indexed by the Mechanic value, so the rows must keep the order of the enum. A row out of place
// would give a mechanic another one's name, group and flags without a compile error.
constexpr MechanicInfo kMechanicInfo[kMechanics] = {
    {"colours", Group::Target},
    {"chocolate", Group::Cover, false, true},
    {"ice", Group::Layer, true},
    {"fruit", Group::Piece},
    {"locks", Group::Layer, true, true},
    {"keys", Group::Piece},
    {"statues", Group::Layer, true},
    {"stones", Group::Piece},
    {"diamonds", Group::Cover, false, true},
    {"bees", Group::Cover, false, true},
    {"specials", Group::Target},
    {"conveyors", Group::Board},
    {"crystal table", Group::Fixture, false, true},
    {"slime", Group::Layer, true},
    {"time bombs", Group::Piece, true},
    {"lucky sacks", Group::Piece, true},
    {"snail-cats", Group::Piece, true},
    {"colour stones", Group::Piece, true},
    {"move beans", Group::Piece},
    {"pillars", Group::Cover, false, true},
    {"sweet boxes", Group::Piece},
    {"triple rockets", Group::Piece, true},
    {"leaf tree", Group::Fixture, false, true},
    {"birdhouses", Group::Fixture, false, true},
    {"plant lamps", Group::Fixture, false, true},
    {"walls", Group::Board},
    {"falling by regions", Group::Board},
    {"falling by columns", Group::Board},
};

// Level, mechanic and the number of the tutorial's words. None of these levels is a multiple of
// eight, so BandOf does not make a tutorial level hard. DesignLevel also walks the list in this
// order, which gives earlier arrivals the first chance to come back.
const std::vector<Arrival> kArrivals = {
    {33, Slime, 2200},          {43, TimeBombs, 2201},    {55, Sacks, 2202},        {63, SnailCats, 2203},
    {73, ColourStones, 2204},   {83, Beans, 2205},        {93, Pillars, 2206},      {103, SweetBoxes, 2207},
    {113, TripleRockets, 2208}, {123, LeafTree, 2209},    {133, Birdhouses, 2210},  {143, PlantLamps, 2211},
    {153, Walls, 2212},         {166, DropRegions, 2213}, {173, DropColumns, 2214},
};

// The statue kinds as SpecialCollectData stores them, in its third field.
constexpr int kOwl = 1;
constexpr int kLion = 2;
// Birds asked for per birdhouse: four houses make a target of eight.
constexpr int kBirdhouseLives = 2;
/// What a sack may turn into: specials mostly, sometimes a time bomb or chocolate.
const LuckyList kSackOutcomes = {{1, SpecialKind::SquareBomb, 1}, {1, SpecialKind::TriangleBomb, 1},
                                 {1, SpecialKind::Line, 2},       {1, SpecialKind::Butterfly, 2},
                                 {2, BlockType::TimeBomb, 1},     {2, BlockType::Chocolate1, 1}};
/// Snail-cats come back when removed: one at a time, two to four on the board.
constexpr ButterFlyRule kSnailRule{0, 1, 2, 4, 1, 1};
// Added to a SpecialKind to form its target key. ApplyScale takes keys above this and below
// TargetKey::Diamond for specials, so the two must agree.
constexpr int kSpecialTargetBase = 30;
// A timed level keeps its seconds in Step, the field that holds the moves elsewhere.
constexpr int kTimedSeconds = 60;

// ---------------------------------------------------------------------------------------------------------------
// Boards

struct Size {
    int rows;
    int cols;
};

Size SizeOf(int blankType)
{
    const BoardShape shape = ShapeOfBlankType(blankType);
    return {shape.rows, shape.columns};
}

/// The open rows of one column, top and bottom included; empty when top > bottom.
struct Span {
    int top;
    int bottom;
};

/// A board of cells being designed.
class Board {
public:
    Board(int blankType) : m_size(SizeOf(blankType)), m_cells(m_size.rows * m_size.cols) {}

    // Placement fills this in and WriteCells turns it into the record's form. A closed cell is a
    // hole, and its colour and layers do not matter to placement.
    struct Cell {
        bool open = false;
        int color = 0; ///< 0: the fill chooses.
        // Block codes in the order they were pushed, which is the order WriteCells gives the block
        // stack.
        std::vector<int> layers;
        bool taken = false; ///< A mechanic has claimed it.
    };

    int Rows() const { return m_size.rows; }
    int Cols() const { return m_size.cols; }
    bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < Rows() && c < Cols(); }
    // Does not check its arguments, so the caller must know that the cell is inside. Open and Free
    // do check and answer false beyond the edge.
    Cell& At(int r, int c) { return m_cells[r * Cols() + c]; }
    const Cell& At(int r, int c) const { return m_cells[r * Cols() + c]; }
    bool Open(int r, int c) const { return Inside(r, c) && At(r, c).open; }
    // The test before placing anything: a hole, a cell off the board and a claimed cell all fail
    // it.
    bool Free(int r, int c) const { return Open(r, c) && !At(r, c).taken; }
    // On nine columns, column 2 gives 6 and the middle column 4 gives itself. Loops that run while
    // c <= Mirror(c) therefore cover the left half and the middle.
    int Mirror(int c) const { return Cols() - 1 - c; }
    // Row by row: row 4, column 3 of a board nine wide is 39. The record refers to cells by this
    // number.
    int Index(int r, int c) const { return r * Cols() + c; }

    // Takes one span for each column. It opens cells and closes none, and a span with top > bottom
    // leaves its column shut.
    void SetSpans(const std::vector<Span>& spans)
    {
        for (int c = 0; c < Cols(); ++c)
            for (int r = spans[c].top; r <= spans[c].bottom; ++r)
                if (Inside(r, c))
                    At(r, c).open = true;
    }
    /// The highest and lowest open cell of the column; top > bottom for a closed one.
    Span SpanOf(int c) const
    {
        // Starts out reversed, so a column without an open cell comes back with top > bottom.
        Span span{Rows(), -1};
        for (int r = 0; r < Rows(); ++r)
            if (Open(r, c)) {
                span.top = std::min(span.top, r);
                // Rows are visited downwards, so the last open one stays. Holes between top and
                // bottom are not noticed: a bridged column still gives one span across its gap.
                span.bottom = r;
            }
        return span;
    }
    int OpenCount() const
    {
        return static_cast<int>(std::ranges::count_if(m_cells, [](const Cell& cell) { return cell.open; }));
    }
    /// Claims the cell and its mirror.
    void Claim(int r, int c, const std::function<void(Cell&)>& fill, bool mirrored = true)
    {
        // The set folds a middle column and its mirror into one, so fill runs once there. Each
        // side is tested by itself, so one may be claimed while the other is not; callers that
        // need both check both first.
        for (const int column : mirrored ? std::set{c, Mirror(c)} : std::set{c}) {
            if (Free(r, column)) {
                // Runs once for each cell claimed, so a counter inside fill gives the true number
                // of cells, mirrors included.
                fill(At(r, column));
                At(r, column).taken = true;
            }
        }
    }

private:
    // Must stay above m_cells: members are initialised in the order they are declared, and the
    // cells are counted from this size.
    Size m_size;
    std::vector<Cell> m_cells;
};

// ---------------------------------------------------------------------------------------------------------------
// Motifs: each gives every column one run of open cells, the same on both sides unless it says otherwise.

struct Motif {
    const char* name;
    /// Spans for the left half and the middle; the right half mirrors them.
    std::function<Span(int c, int half, int rows, Dice& dice)> span;
    // When false, span is called with the real column across the whole width instead of the
    // mirrored one.
    bool symmetric = true;
    bool bridged = false; ///< A row of holes that transports cross.
};

int Clamp0(int value)
{
    return std::max(0, value);
}

// DesignLevel takes entry 1, the cut corners, for tutorial boards, so that entry must keep its
// place.
const std::vector<Motif> kMotifs = {
    {"full",
     [](int, int, int rows, Dice&) {
         return Span{0, rows - 1};
     }},
    {"cut corners",
     [](int c, int, int rows, Dice&) {
         // The tops of columns 0, 1 and 2 are rows 2, 1 and 0.
         return Span{Clamp0(2 - c), rows - 1};
     }},
    {"octagon",
     [](int c, int, int rows, Dice&) {
         return Span{Clamp0(2 - c), rows - 1 - Clamp0(2 - c)};
     }},
    {"valley",
     [](int c, int half, int rows, Dice&) {
         // On nine columns the tops are 0 0 0 1 1 from the edge to the middle.
         return Span{Clamp0((c - 1) / 2) * (c <= half ? 1 : 0), rows - 1};
     }},
    {"arch",
     [](int c, int, int rows, Dice&) {
         return Span{0, rows - 1 - Clamp0(3 - c)};
     }},
    {"cross",
     [](int c, int half, int rows, Dice&) {
         // On nine rows and nine columns, the middle three columns are full and the arms run from
         // row 2 to row 6.
         return c >= half - 1 ? Span{0, rows - 1} : Span{rows / 3 - 1, rows - rows / 3};
     }},
    {"towers",
     [](int c, int half, int rows, Dice&) {
         // The two outer columns keep full height, the rest start at row 2 and the middle one at
         // row 3.
         return c <= 1 ? Span{0, rows - 1} : Span{2 + (c == half), rows - 1};
     }},
    {"battlements",
     [](int c, int, int rows, Dice&) {
         return Span{c % 2 == 0 ? 1 : 0, rows - 1};
     }},
    {"diamond",
     [](int c, int half, int rows, Dice&) {
         // On nine columns the cut is 3 2 1 0 0 from the edge to the middle, so with nine rows the
         // outermost column keeps rows 3 to 5.
         const int cut = Clamp0(half - c - 1);
         return Span{cut, rows - 1 - cut};
     }},
    {"funnel",
     [](int c, int, int rows, Dice&) {
         // The foot rises by 4, 2 and 0 rows in the first three columns.
         return Span{0, rows - 1 - Clamp0(2 - c) * 2};
     }},
    {"split",
     [](int c, int half, int rows, Dice&) {
         // The reversed span closes the middle column. On an even width, the column at half and
         // its mirror both close, which leaves a gap two wide.
         return c == half ? Span{1, 0} : Span{c == 0 ? 1 : 0, rows - 1};
     }},
    {"stairs",
     [](int c, int, int rows, Dice&) {
         // The top steps down one row after every three columns, and the third column of each step
         // ends one row short.
         return Span{c / 3, rows - 1 - (c % 3 == 2 ? 1 : 0)};
     },
     false},
    {"slope",
     [](int c, int, int rows, Dice&) {
         return Span{Clamp0(3 - c / 2), rows - 1};
     },
     false},
    {"bridge",
     [](int c, int, int rows, Dice&) {
         // Only shapes the outline; Bridge cuts the row of holes afterwards.
         return Span{c == 0 ? 1 : 0, rows - 1};
     },
     true, true},
};

void ShapeBoard(Board& board, const Motif& motif, Dice& dice)
{
    // The middle column on an odd width, the left one of the middle two on an even width: nine
    // columns give 4, eight give 3.
    const int half = (board.Cols() - 1) / 2;
    std::vector<Span> spans(board.Cols());
    for (int c = 0; c < board.Cols(); ++c) {
        // True right of the middle only, so a symmetric motif is never asked about the right half.
        const bool mirrored = motif.symmetric && c > board.Mirror(c);
        spans[c] = motif.span(mirrored ? board.Mirror(c) : c, half, board.Rows(), dice);
    }
    board.SetSpans(spans);
}

/// The row of holes of a bridged board.
int BridgeRow(const Board& board)
{
    // Nine rows give row 3, which leaves three rows above the holes and five below.
    return board.Rows() / 2 - 1;
}

// ---------------------------------------------------------------------------------------------------------------
// Placing mechanics

/// The number of cells above the foot of a column that a floor-standing mechanic covers, by a symmetric profile.
std::vector<int> FloorProfile(const Board& board, int height, Dice& dice)
{
    std::vector<int> heights(board.Cols());
    // For nine columns and a height of 3, the left half and middle read 3 3 3 3 3, 1 2 2 3 3, 3 3
    // 2 2 1, 3 2 3 2 3 or 4 3 3 3 4. The last kind goes one above the height asked for, and no
    // kind goes below 1.
    const int kind = dice.Below(5);
    for (int c = 0; c <= board.Mirror(c); ++c) {
        const int fromEdge = c;
        int h = height;
        switch (kind) {
        case 0: break;                                                                 // level
        case 1: h = std::max(1, height - (board.Mirror(0) / 2 - fromEdge) / 2); break; // rising to the middle
        case 2: h = std::max(1, height - fromEdge / 2); break;                         // falling to the middle
        case 3: h = fromEdge % 2 == 0 ? height : std::max(1, height - 1); break;       // teeth
        default: h = fromEdge == 0 || fromEdge == board.Mirror(0) / 2 ? height + 1 : height; break;
        }
        heights[c] = heights[board.Mirror(c)] = h;
    }
    return heights;
}

/// Cells at the foot of the columns: the lowest free ones.
void PlaceOnFloor(Board& board, int height, Dice& dice, const std::function<void(Board::Cell&, int r, int c)>& fill)
{
    const std::vector<int> heights = FloorProfile(board, height, dice);
    // With gaps, columns 1 and 4 of the left half are left out, and so is the mirror of column 1.
    const int skipEvery = dice.Chance(30) ? 3 : 0; // leaves gaps between the stacks
    for (int c = 0; c <= board.Mirror(c); ++c) {
        if (skipEvery != 0 && c % skipEvery == 1)
            continue;
        const Span span = board.SpanOf(c);
        int placed = 0;
        // Leaves the top three rows of the column's span uncovered, however high the profile goes.
        // A span from 0 to 8 can be covered from row 8 up to row 3.
        for (int r = span.bottom; r >= span.top + 3 && placed < heights[c]; --r) {
            // Stops instead of skipping, so a stack has no gaps and does not continue above a hole
            // or another mechanic. Both sides must be free: on an uneven motif, a column whose
            // partner ends a row higher gets nothing.
            if (!board.Free(r, c) || !board.Free(r, board.Mirror(c)))
                break;
            // The mirrored cell is filled with the left cell's r and c. The row is the same for
            // both, but c is not the mirrored cell's own column.
            board.Claim(r, c, [&](Board::Cell& cell) { fill(cell, r, c); });
            ++placed;
        }
    }
}

/// A symmetric pattern of free cells anywhere on the board.
std::vector<std::pair<int, int>> Pattern(const Board& board, Dice& dice)
{
    const int rows = board.Rows();
    const int kind = dice.Below(6);
    // Drawn for every kind though just one uses it, so a pattern takes the same two draws
    // whichever kind comes up.
    const int band = dice.Between(2, rows - 4);
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c <= board.Mirror(c); ++c) {
            // Counts two for each column from the middle, so halving it gives the columns: on nine
            // columns, column 2 has m = 4 and lies 2 away.
            const int m = board.Mirror(0) - 2 * c; // distance across the middle
            bool in = false;
            switch (kind) {
            case 0: in = r == band || r == band + 1; break;                                  // a band
            case 1: in = (r + c) % 2 == 0 && r >= 2 && r < rows - 1; break;                  // chequers
            // Row and column distances from the centre add up to at most 2. On a board of nine by
            // nine, column 4 takes rows 2 to 6, column 3 rows 3 to 5 and column 2 row 4.
            case 2: in = std::abs(r - rows / 2) + std::abs(m) / 2 <= 2; break;               // a diamond
            case 3: in = (r == c + 1 || r == rows - 2 - c) && r >= 1; break;                 // an X
            // Besides the edge, every other cell of the second column belongs to the frame.
            case 4: in = c == 0 || r == 0 || r == rows - 1 || (c == 1 && r % 2 == 0); break; // a frame
            default: in = c % 2 == 1 && r >= rows / 3 && r < rows - 1; break;                // stripes
            }
            // Lists the left half and the middle; Claim adds the mirrors. Checking both sides
            // keeps the pattern symmetric around cells that are already taken.
            if (in && board.Free(r, c) && board.Free(r, board.Mirror(c)))
                cells.emplace_back(r, c);
        }
    }
    return cells;
}

/// Up to `most` symmetric pairs of free cells, spread evenly, from the upper part when `upper` is set.
std::vector<std::pair<int, int>> Scatter(const Board& board, Dice& dice, int most, bool upper = false)
{
    // Candidates are pairs named by their left cell. Three chosen pairs can become six cells, or
    // fewer when one lies in the middle column.
    std::vector<std::pair<int, int>> cells;
    // On nine rows, the upper part is rows 0 to 3; otherwise rows 1 to 7 are used, without the top
    // and bottom row.
    for (int r = upper ? 0 : 1; r < (upper ? board.Rows() / 2 : board.Rows() - 1); ++r)
        for (int c = 0; c <= board.Mirror(c); ++c)
            if (board.Free(r, c) && board.Free(r, board.Mirror(c)))
                cells.emplace_back(r, c);
    std::vector<std::pair<int, int>> chosen;
    // Ends early when the spacing has used up the candidates, so the result may be shorter than
    // `most` or even empty.
    while (!cells.empty() && std::ssize(chosen) < most) {
        const int pick = dice.Below(static_cast<int>(cells.size()));
        // A copy, not a reference, because the erase below moves the elements of cells.
        const auto [r, c] = cells[pick];
        chosen.push_back(cells[pick]);
        // Keep the rest at least two cells away.
        std::erase_if(cells, [&](const auto& other) {
            // Adds the row and column distances. A cell one down and one across, 2 away, is
            // dropped; one two down and one across, 3 away, stays. The chosen cell is 0 away and
            // goes too, so it cannot be picked twice.
            return std::abs(other.first - r) + std::abs(std::min(other.second, board.Mirror(other.second)) - c) < 3;
        });
    }
    return chosen;
}

// The working state that Place and AddPlainTargets share while one level is designed. The record
// and the dice are references to the caller's, so a Level must not outlive them.
struct Level {
    Board board;
    StageInfo& record;
    int level;
    // From 0 to 4: the level number divided by a hundred, rounded down and capped.
    int load; ///< Grows along the campaign: how much a level asks for.
    Dice& dice;
    // Amounts before scaling, by target key. Mechanics that share a key add up.
    std::map<int, int> targets;
    std::vector<int> colours;                       ///< The colours in play.
    std::vector<std::pair<int, int>> tutorialCells; ///< Cells the tutorial lifts besides its swap.
};

void AddTarget(Level& level, int kind, int count)
{
    // A count of 0 leaves no entry, because DesignLevel takes an empty map to mean that the
    // mechanics gave no target.
    if (count > 0)
        level.targets[kind] += count;
}

int LayerCount(const std::vector<int>& layers, int code, int weight)
{
    return static_cast<int>(std::ranges::count(layers, code)) * weight;
}

/// Places one mechanic; on a tutorial board the cells of `tutorial` come first.
void Place(Level& level, int mechanic, const std::vector<std::pair<int, int>>& tutorial)
{
    Board& board = level.board;
    Dice& dice = level.dice;
    const int load = level.load;
    // Claims without mirroring, since the tutorial lists the cells of both sides itself. The cells
    // are noted for the guide even where the claim finds them taken.
    auto onTutorial = [&](const std::function<void(Board::Cell&)>& fill) {
        for (const auto& [r, c] : tutorial) {
            board.Claim(r, c, fill, false);
            level.tutorialCells.emplace_back(r, c);
        }
    };
    // Leaves the colour at 0, so the cell still gets a gem from FillColours; solid below sets it
    // to None instead.
    auto layer = [](int code) { return [code](Board::Cell& cell) { cell.layers.push_back(code); }; };
    auto solid = [](int code) {
        return [code](Board::Cell& cell) {
            cell.layers.push_back(code);
            cell.color = ElementColor::None;
        };
    };
    // A layer on the tutorial's cells, then on `count` cells scattered over the board.
    const auto scatterLayer = [&](int code, int count) {
        onTutorial(layer(code));
        for (const auto& [r, c] : Scatter(board, dice, count))
            board.Claim(r, c, layer(code));
    };
    // Takes a single cell and no mirror. What stands there goes into ArroundData as row, column
    // and id, not into the cell's layers.
    const auto fixture = [&](int id, int r, int c) {
        board.Claim(
            r, c, [](Board::Cell& cell) { cell.color = ElementColor::None; }, false);
        level.record.ArroundData.push_back({r, c, id});
    };

    switch (mechanic) {
    case Ice: {
        // Double ice can appear from level 300 on, where load reaches 3. Below that the chance is
        // not drawn at all.
        const bool doubled = load > 2 && dice.Chance(50);
        onTutorial(layer(BlockType::Ice));
        // The code is settled from the left cell before Claim, so both sides get the same ice. A
        // chequered pattern has an even r + c throughout and becomes double everywhere.
        for (const auto& [r, c] : Pattern(board, dice))
            board.Claim(r, c, layer(doubled && (r + c) % 2 == 0 ? BlockType::DoubleIce : BlockType::Ice));
        break;
    }
    case Locks:
        onTutorial(layer(BlockType::Lock));
        // One to four cells high before the profile changes it. At load 4 the even rows carry
        // double locks.
        PlaceOnFloor(board, 1 + std::min(load, 3), dice, [&](Board::Cell& cell, int r, int) {
            cell.layers.push_back(load > 3 && r % 2 == 0 ? BlockType::DoubleLock : BlockType::Lock);
        });
        break;
    case Slime:
        onTutorial(layer(BlockType::Slime));
        for (const auto& [r, c] : Pattern(board, dice))
            board.Claim(r, c, layer(load > 3 && r % 3 == 0 ? BlockType::DoubleSlime : BlockType::Slime));
        break;
    // Places at most one mirrored pair. When no columns have room, placed stays 0 and no target is
    // added.
    case Statues: {
        // Lions of 2 x 2 or owls of 2 x 1, under covers that are double in later levels.
        const bool lion = dice.Chance(50);
        const int cover = load > 3 ? BlockType::DoubleStatueCover : BlockType::StatueCover;
        const int height = 2;
        const int width = lion ? 2 : 1;
        int placed = 0;
        // The right edge must stay left of its own mirror image, so the pair cannot overlap. On
        // nine columns a lion can start at column 0 only, an owl at 0 or 2.
        for (int c = 0; c + width - 1 < board.Mirror(c + width - 1) && placed < 2; c += width + 1) {
            const Span span = board.SpanOf(c);
            // The upper row of the statue, standing on the foot of the column or one cell above
            // it: a foot at row 8 gives 7 or 6.
            const int r = span.bottom - height + 1 - dice.Below(2);
            // Also turns away a closed column, whose reversed span puts top below r.
            bool fits = r >= span.top;
            for (int dr = 0; dr < height && fits; ++dr)
                for (int dc = 0; dc < width && fits; ++dc)
                    fits = board.Free(r + dr, c + dc) && board.Free(r + dr, board.Mirror(c + dc));
            if (!fits)
                continue;
            for (int dr = 0; dr < height; ++dr)
                for (int dc = 0; dc < width; ++dc)
                    board.Claim(r + dr, c + dc, layer(cover));
            // Records the upper left cell of each statue. The mirrored one starts at the mirror of
            // the right edge: on nine columns, a lion at column 0 has its partner at 7, covering 7
            // and 8.
            for (const int at : {c, board.Mirror(c + width - 1)})
                level.record.SpecialCollectData.push_back({r, at, lion ? kLion : kOwl, 1});
            placed += 2;
        }
        AddTarget(level, lion ? TargetKey::Statue2 : TargetKey::Statue1, placed);
        break;
    }
    case Chocolate: {
        // 1 for load 0 and 1, 2 for load 2 and 3, and 3 for load 4.
        const int thickest = std::min(4, 1 + load / 2);
        PlaceOnFloor(board, 1 + std::min(load, 3), dice, [&](Board::Cell& cell, int r, int) {
            // The thickness itself serves as the block code. It grows by one every two rows
            // upwards: at load 4 on nine rows, rows 8 to 4 get 1 1 2 2 3.
            cell.layers.push_back(std::min(thickest, 1 + (board.Rows() - 1 - r) / 2));
            cell.color = ElementColor::None;
        });
        break;
    }
    case Bees:
        PlaceOnFloor(board, 1 + std::min(load, 2), dice, [&](Board::Cell& cell, int r, int) {
            // From load 3 the last row of the board is double. A column that ends higher up gets
            // single covers throughout.
            cell.layers.push_back(load > 2 && r == board.Rows() - 1 ? BlockType::DoubleBeeCover : BlockType::BeeCover);
            cell.color = ElementColor::None;
        });
        break;
    case Pillars:
        onTutorial(solid(BlockType::Pillar));
        // Columns whose foot the tutorial has claimed get no stack, because PlaceOnFloor stops at
        // the first cell that is not free.
        PlaceOnFloor(board, 1 + std::min(load, 2), dice, [&](Board::Cell& cell, int r, int) {
            cell.layers.push_back(load > 2 && r == board.Rows() - 1 ? BlockType::DoublePillar : BlockType::Pillar);
            cell.color = ElementColor::None;
        });
        break;
    case Diamonds: {
        int cells = 0;
        PlaceOnFloor(board, 1 + std::min(load, 2), dice, [&](Board::Cell& cell, int r, int) {
            // The last row has the thickest diamonds from load 2 and the row above it the middle
            // kind from load 1. At load 0 they are all plain.
            cell.layers.push_back(r == board.Rows() - 1 && load > 1   ? BlockType::Diamond3
                                  : r == board.Rows() - 2 && load > 0 ? BlockType::Diamond2
                                                                      : BlockType::Diamond);
            cell.color = ElementColor::None;
            // Counts mirrored cells too, so the target equals the diamonds on the board.
            ++cells;
        });
        AddTarget(level, TargetKey::Diamond, cells);
        break;
    }
    case Fruit:
    case Stones: {
        const int code = mechanic == Fruit ? BlockType::Fruit : BlockType::Stone;
        int count = 0;
        // Taken from the upper part of the board. The target below uses the cells actually
        // claimed, which may be fewer than two for each pair.
        for (const auto& [r, c] : Scatter(board, dice, 1 + std::min(load, 3), true))
            board.Claim(r, c, [&](Board::Cell& cell) {
                cell.layers.push_back(code);
                cell.color = ElementColor::None;
                ++count;
            });
        AddTarget(level, mechanic == Fruit ? TargetKey::Fruit : TargetKey::Stone, count);
        break;
    }
    case Keys: {
        int count = 0;
        // One pair at load 0 and 1, two from load 2.
        for (const auto& [r, c] : Scatter(board, dice, 1 + std::min(load / 2, 1), true))
            board.Claim(r, c, [&](Board::Cell& cell) {
                cell.layers.push_back(BlockType::Key);
                // The key's kind is kept in its colour, with the same value as the target key it
                // counts for.
                cell.color = TargetKey::FirstKey;
                ++count;
            });
        // Each column that is not closed gets an exit at its lowest open cell, so a key can leave
        // wherever it comes down.
        for (int c = 0; c < board.Cols(); ++c)
            if (const Span span = board.SpanOf(c); span.top <= span.bottom)
                level.record.KeyOutPoints.push_back({span.bottom, c});
        AddTarget(level, TargetKey::FirstKey, count);
        break;
    }
    case TimeBombs:
        scatterLayer(BlockType::TimeBomb, 1 + std::min(load, 2));
        // Replaces the default set in DesignLevel. It comes to 14, 16, 18 or 20 at load 0 and to
        // three less from load 3 on.
        level.record.Bomb = 14 + 2 * dice.Below(4) - std::min(load, 3);
        break;
    case Sacks:
        scatterLayer(BlockType::LuckySack, 2 + std::min(load, 3));
        level.record.LuckyGenerate = kSackOutcomes;
        break;
    case SnailCats: {
        scatterLayer(BlockType::SnailCat, 1 + std::min(load, 1));
        // Odd columns and their mirrors: 1, 3, 5 and 7 on a board nine wide. The set keeps a
        // middle column from being listed twice.
        for (int c = 1; c <= board.Mirror(c); c += 2)
            for (const int at : std::set{c, board.Mirror(c)})
                if (const Span span = board.SpanOf(at); span.top <= span.bottom)
                    level.record.ButterFlys.push_back({span.bottom, at});
        level.record.ButterFlysRule = kSnailRule;
        break;
    }
    case ColourStones: scatterLayer(BlockType::ColorStone, 2 + std::min(load, 3)); break;
    case Beans: {
        // A bean keeps its count of moves in its colour.
        const auto bean = [](Board::Cell& cell) {
            cell.layers.push_back(BlockType::MoveBean);
            cell.color = 3;
        };
        onTutorial(bean);
        for (const auto& [r, c] : Scatter(board, dice, 1 + std::min(load, 1), true))
            board.Claim(r, c, bean);
        break;
    }
    case SweetBoxes: scatterLayer(BlockType::SweetBox, 1 + std::min(load, 2)); break;
    case TripleRockets: scatterLayer(BlockType::TripleRocket, 1 + std::min(load, 1)); break;
    case CrystalTable: {
        // Two cells by two at the foot of the middle.
        const int c = board.Cols() / 2 - 1;
        // The upper row of the table, measured from the lower of the two feet. If the other column
        // ends higher, the cell beneath it is not free and the table does not fit.
        const int r = std::max(board.SpanOf(c).bottom, board.SpanOf(c + 1).bottom) - 1;
        bool fits = true;
        for (int dr = 0; dr < 2; ++dr)
            for (int dc = 0; dc < 2; ++dc)
                fits = fits && board.Free(r + dr, c + dc) && r + dr <= board.SpanOf(c + dc).bottom;
        // An odd width has no middle pair of columns, so nothing is placed. No target is added
        // either, and the level relies on its other targets.
        if (!fits || board.Cols() % 2 == 1)
            break;
        for (int dr = 0; dr < 2; ++dr)
            for (int dc = 0; dc < 2; ++dc)
                board.Claim(
                    r + dr, c + dc, [](Board::Cell& cell) { cell.color = ElementColor::None; }, false);
        // One entry stands for the four cells and names the upper left one.
        level.record.ArroundData.push_back({r, c, BlockType::CrystalTable});
        AddTarget(level, TargetKey::Crystal, 1);
        break;
    }
    case LeafTree:
    case Birdhouses:
    case PlantLamps: {
        const int id = mechanic == LeafTree     ? BlockType::LeafTree
                       : mechanic == Birdhouses ? BlockType::Birdhouse
                                                : BlockType::PlantLamp;
        int count = 0;
        for (const auto& [r, c] : tutorial) {
            fixture(id, r, c);
            level.tutorialCells.emplace_back(r, c);
            ++count;
        }
        if (tutorial.empty()) {
            const int pairs = mechanic == LeafTree ? 1 : 1 + std::min(load / 2, 1);
            // Counts the column pairs visited, not the fixtures placed: a pair whose feet are
            // taken is not made up for further in.
            for (int c = 1, made = 0; c < board.Mirror(c) && made < pairs; c += 2, ++made) {
                for (const int at : {c, board.Mirror(c)}) {
                    // Each side looks up its own foot, since an uneven motif may end at different
                    // rows. A closed column gives -1, which Free refuses.
                    const int r = board.SpanOf(at).bottom;
                    if (board.Free(r, at)) {
                        fixture(id, r, at);
                        ++count;
                    }
                }
            }
        }
        if (mechanic == Birdhouses)
            AddTarget(level, TargetKey::Bird, count * kBirdhouseLives);
        break;
    }
    case Conveyors: {
        // A ring of three by three in the middle, or two side by side.
        const int r = board.Rows() / 2 - 1;
        const bool two = board.Cols() >= 8 && dice.Chance(50);
        // Left edges of the rings. Nine columns give 1 and 5 for two rings, or 3 for a single one.
        const std::vector<int> lefts = two ? std::vector{1, board.Cols() - 4} : std::vector{board.Cols() / 2 - 1};
        for (const int c : lefts) {
            // Clockwise from the upper left without the centre, so neighbours in the list touch on
            // the board and the last cell meets the first.
            const std::vector<std::pair<int, int>> ring = {{r, c},         {r, c + 1},     {r, c + 2}, {r + 1, c + 2},
                                                           {r + 2, c + 2}, {r + 2, c + 1}, {r + 2, c}, {r + 1, c}};
            // A ring needs all eight cells open, or it is left out whole. The cells are not
            // claimed, so other mechanics may lie on the belt.
            if (!std::ranges::all_of(ring, [&](const auto& cell) { return board.Open(cell.first, cell.second); }))
                continue;
            RiverData conveyor;
            for (const auto& [rr, cc] : ring)
                conveyor.Cells.push_back(board.Index(rr, cc));
            level.record.MoveStep.push_back(conveyor);
        }
        break;
    }
    case Walls: {
        // Walls on the left of cells: dividers that gems slide along but do not cross.
        const int divider = board.Cols() / 3;
        const int from = dice.Between(1, board.Rows() / 2 - 1);
        // Cut off at the last row, since the random length may run past it.
        const int to = std::min(board.Rows() - 1, from + dice.Between(2, 4));
        // The wall is on the left of a cell, so Cols() - divider is the mirror position: on nine
        // columns the walls stand left of 3 and 6, three columns from either side. The Paddle key
        // is the cell's index times ten plus 1, so row 2, column 3 gives 211.
        for (int r = from; r <= to; ++r)
            for (const int c : std::set{divider, board.Cols() - divider})
                if (board.Open(r, c) && board.Open(r, c - 1))
                    level.record.Paddle[board.Index(r, c) * 10 + 1] = kWallValue;
        if (!tutorial.empty())
            for (const auto& cell : tutorial)
                level.tutorialCells.push_back(cell);
        break;
    }
    case DropRegions:
    case DropColumns:
        // DesignLevel has set it to 0; these two mechanics are the ones that change it.
        level.record.DropMethod = mechanic == DropRegions ? 1 : 2;
        for (int c = 0; c < board.Cols(); ++c)
            if (const Span span = board.SpanOf(c); span.top <= span.bottom)
                level.record.OutPoints.push_back({span.bottom, c});
        break;
    // Reached by Colours and Specials alone, which have nothing to put on the board.
    default: break;
    }
}

/// Colour targets, or specials, for the levels whose mechanics give none of their own.
void AddPlainTargets(Level& level, bool alone)
{
    Dice& dice = level.dice;
    const int open = level.board.OpenCount();
    // The chance is drawn before the level is looked at, so the draw takes place at every level,
    // though special targets start after level 40.
    if (dice.Chance(alone ? 12 : 6) && level.level > 40) {
        AddTarget(level, kSpecialTargetBase + SpecialKind::Line, 3 + level.load);
        if (dice.Chance(50))
            AddTarget(level, kSpecialTargetBase + SpecialKind::Butterfly, 2 + level.load / 2);
        return;
    }
    const int kinds = alone ? 1 + dice.Below(2) : 1;
    // A copy, so that removing a used colour leaves the level's own list whole.
    std::vector<int> colours = level.colours;
    for (int k = 0; k < kinds && !colours.empty(); ++k) {
        const int pick = dice.Below(static_cast<int>(colours.size()));
        // With 72 open cells at load 2 this asks for 24 + 8 plus 0 to 7, so 32 to 39. The colour
        // number is the target key.
        AddTarget(level, colours[pick], open / 3 + 4 * level.load + dice.Below(8));
        // Keeps a second target from falling on the same colour.
        colours.erase(colours.begin() + pick);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Cells and the record

/// Gives every element cell a colour without a line of three, keeping the colours already set.
void FillColours(Board& board, const std::vector<int>& colours, Dice& dice)
{
    // The length of the line of one colour through a cell, counted both ways and including the
    // cell itself. Open ends the walk at holes and at the edge; cells the fill has not reached are
    // still 0 and do not match.
    const auto runThrough = [&](int r, int c, int color, int dr, int dc) {
        int run = 1;
        for (int k = 1; board.Open(r + k * dr, c + k * dc) && board.At(r + k * dr, c + k * dc).color == color; ++k)
            ++run;
        for (int k = 1; board.Open(r - k * dr, c - k * dc) && board.At(r - k * dr, c - k * dc).color == color; ++k)
            ++run;
        return run;
    };
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            Board::Cell& cell = board.At(r, c);
            // Keeps the colours set earlier, among them the tutorial's swap and the counts of the
            // beans.
            if (!cell.open || cell.color != 0)
                continue;
            // Gives up after twenty draws and keeps the last colour, even if it completes a line.
            // Without a limit, a cell whose neighbours rule out all the colours would hang the
            // design.
            for (int tries = 0; tries < 20; ++tries) {
                cell.color = colours[dice.Below(static_cast<int>(colours.size()))];
                if (runThrough(r, c, cell.color, 0, 1) < 3 && runThrough(r, c, cell.color, 1, 0) < 3)
                    break;
            }
        }
    }
}

void WriteCells(const Board& board, StageInfo& record)
{
    record.InitScene.clear();
    // Goes row by row, so a cell's position in InitScene is also its m_nIndex.
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            const Board::Cell& cell = board.At(r, c);
            BlankDes out;
            out.m_nIndex = board.Index(r, c);
            out.m_nExist = cell.open ? CellExist::Open : CellExist::Hole;
            out.m_nColor = cell.open ? cell.color : ElementColor::None;
            out.m_nSpecialKind = SpecialKind::Plain;
            for (const int code : cell.layers)
                out.m_vecBlockStack.push_back({.m_nType = code});
            record.InitScene.push_back(std::move(out));
        }
    }
    record.DropPoints.clear();
    for (int c = 0; c < board.Cols(); ++c) {
        // One drop point at the top of each column that is not closed.
        const Span span = board.SpanOf(c);
        if (span.top > span.bottom)
            continue;
        // Below a row of holes the cells are fed by transports, not from the sky.
        record.DropPoints.push_back({span.top, c});
    }
}

void Bridge(Board& board, StageInfo& record)
{
    const int hole = BridgeRow(board);
    for (int c = 0; c < board.Cols(); ++c) {
        // A hole is cut only where both ends of the transport are open. On nine rows the hole is
        // row 3 and the transport joins rows 4 and 2.
        if (!board.Open(hole - 1, c) || !board.Open(hole + 1, c))
            continue;
        board.At(hole, c).open = false;
        // The cell below the hole goes first, then the one above: in column 5 of nine, 41 and 23.
        record.Flys.push_back({board.Index(hole + 1, c), board.Index(hole - 1, c)});
    }
}

// Allows one mechanic of a group, so ice and locks, both layers, do not meet. This also refuses a
// mechanic that is already chosen. With nothing chosen, all of them mix.
bool Mixes(const std::vector<int>& chosen, int mechanic)
{
    // A key must reach the foot of its column, which a fixture never leaves.
    const auto blocksKeys = [](int a, int b) { return a == Keys && kMechanicInfo[b].group == Group::Fixture; };
    return std::ranges::none_of(chosen, [&](int other) {
        return kMechanicInfo[other].group == kMechanicInfo[mechanic].group || blocksKeys(other, mechanic) ||
               blocksKeys(mechanic, other);
    });
}

/// Whether the level counts down seconds instead of moves.
bool IsTimed(int level, Band band)
{
    // Levels 39 and 50 qualify unless they are portals. Level 72 also leaves 6, but as a multiple
    // of eight it is not ordinary.
    return band == Band::Ordinary && level % 11 == 6;
}

/// The win rate aimed at: a saw-tooth that falls through each run of eight and climbs back after its hard level.
double AimFor(int level, Band band)
{
    // Makes the aim slowly harder, by 0.04 at the last level; hard levels take half of it.
    const double drift = 0.04 * level / kLastLevel;
    switch (band) {
    case Band::First: return 0.95;
    case Band::Hard: return 0.33 - drift / 2;
    case Band::Portal: return 0.83;
    case Band::Ordinary: break;
    }
    const int place = (level % 8 + 7) % 8; // 1 right after a hard level
    // Before the drift, level 41 has place 0 and aims at 0.835, and level 47 has place 6 and aims
    // at 0.625. Level 48 is then a hard one.
    return 0.80 - 0.035 * (place - 1) - drift;
}

Band BandOf(int level, const std::vector<int>& portals)
{
    // The order of the tests decides: the first ten levels stay First even when they are portals,
    // and a portal stays a portal on a multiple of eight.
    if (level <= 10)
        return Band::First;
    if (std::ranges::count(portals, level))
        return Band::Portal;
    if (level == 13 || level == 18 || level == 24 || (level > 24 && level % 8 == 0))
        return Band::Hard;
    return Band::Ordinary;
}

/// The feature a level counts for in the coverage of shapes.
std::string ShapeName(int blankType)
{
    // Blank types of the same size get the same name, so they count as one shape here and in the
    // comparison with the previous level.
    const Size size = SizeOf(blankType);
    return fmt::format("board {}x{}", size.rows, size.cols);
}

// Null for a level that teaches nothing new. The pointer goes into kArrivals, which lives as long
// as the program.
const Arrival* ArrivalAt(int level)
{
    const auto found = std::ranges::find(kArrivals, level, &Arrival::level);
    return found == kArrivals.end() ? nullptr : &*found;
}

std::vector<int> MechanicsIn(int level)
{
    std::vector<int> pool;
    // Relies on the enum listing the mechanics without a tutorial before Slime. Colours and
    // Specials are left out because they are targets and put nothing on the board.
    for (int m = 0; m < Slime; ++m)
        if (m != Colours && m != Specials)
            pool.push_back(m);
    for (const Arrival& arrival : kArrivals)
        if (arrival.level <= level)
            pool.push_back(arrival.mechanic);
    return pool;
}

/// Lays the tutorial's swap on a board of nine columns: the gem above the middle drops into a line of three.
struct TutorialSwap {
    int row; ///< The row of the line.
    std::vector<std::pair<int, int>> mechanicCells;
};

TutorialSwap TutorialFor(const Board& board, int mechanic)
{
    const MechanicInfo& info = kMechanicInfo[mechanic];
    // A mechanic that stands on the floor has its cells in the last row, so the line lies right
    // above it. The others use row 4.
    const int row = info.standsOnFloor ? board.Rows() - 2 : 4;
    const int middle = board.Cols() / 2;
    // These change the rules of the board and have no cells of their own to show.
    if (mechanic == Walls || mechanic == DropRegions || mechanic == DropColumns)
        return {row, {}};
    // The two outer gems of the line carry the mechanic. The middle cell stays plain, because its
    // gem takes part in the swap.
    if (info.matchedOn)
        return {row, {{row, middle - 1}, {row, middle + 1}}};
    if (info.group == Group::Fixture)
        return {row, {{row + 1, middle}}};
    // Three cells right under the line, beside the match.
    return {row, {{row + 1, middle - 1}, {row + 1, middle}, {row + 1, middle + 1}}};
}

// Takes the fields it does not set from `base`. The previous shape and mechanic are there to keep
// neighbouring levels apart.
Design DesignLevel(int number, Band band, const StageInfo& base, Dice& dice, const std::string& previousShape,
                   int previousMechanic)
{
    Design design;
    design.level = number;
    design.band = band;
    design.aim = AimFor(number, band);
    design.arrival = ArrivalAt(number);
    design.record = base;
    StageInfo& record = design.record;
    // The copy from the base still holds that level's board. What is not cleared here, from the
    // cells to the walls, would show up in the new level.
    record.InitScene.clear();
    record.Target = {};
    for (auto* list : {&record.DropPoints, &record.OutPoints, &record.KeyOutPoints, &record.Flys, &record.InFlys,
                       &record.ButterFlys})
        list->clear();
    record.LuckyGenerate.clear();
    record.ChangeColor.clear();
    record.SpecialCollectData.clear();
    record.Paddle.clear();
    record.MoveStep.clear();
    record.ArroundData.clear();
    record.ButterFlysRule = {};
    record.DropMethod = 0;
    record.KeyMethod = 0;
    record.Bomb = 10;
    record.TimeMode = IsTimed(number, band) ? 1 : 0;
    record.Dif = band == Band::Hard ? 1 : band == Band::Portal ? kPortalLevelDif : 0;
    record.FirstAward = band == Band::Hard ? 40 : 20;
    record.PowerAward = 3 + dice.Below(3);
    record.BoosterTips = band == Band::Hard ? BoosterTip{2, 3} : BoosterTip{0, 3};
    record.Buff = band == Band::Hard ? std::array{2, 3, 4, 5} : std::array{2, 1, 2, 3};
    // 0 on a tutorial level, whose lesson needs the exact gems written to InitScene.
    record.RandomInitElement = design.arrival ? 0 : 1;

    // The shape: a tutorial board has nine columns and room in the middle.
    static const std::vector<int> kBlankTypes = {1, 2, 3, 4, 5, 6, 7};
    const Motif* motif = nullptr;
    // Draws again while the shape equals the previous level's, or while a bridge has fewer than
    // nine rows. Tutorial levels leave after one pass: their shape is fixed, so another draw could
    // not change it.
    do {
        record.BlankType = design.arrival ? 1 : kBlankTypes[dice.Below(static_cast<int>(kBlankTypes.size()))];
        motif = design.arrival ? &kMotifs[1] : &kMotifs[dice.Below(static_cast<int>(kMotifs.size()))];
        design.motif = motif->name;
    } while (!design.arrival && (ShapeName(record.BlankType) + design.motif == previousShape ||
                                 (motif->bridged && SizeOf(record.BlankType).rows < 9)));

    // The mechanics.
    std::vector<int> chosen;
    if (design.arrival) {
        chosen.push_back(design.arrival->mechanic);
    } else {
        const std::vector<int> pool = MechanicsIn(number);
        const int most = number < 60 ? 2 : 3;
        // Limits the random picks below but not the recent arrivals, which are added first and may
        // already reach or pass it. A mechanic that arrived at level 33 gets this extra chance
        // from 34 to 45.
        const int count = dice.Between(1, most);
        // A mechanic that arrived lately comes back more often.
        for (const Arrival& arrival : kArrivals)
            if (arrival.level < number && number - arrival.level <= 12 && dice.Chance(60) &&
                Mixes(chosen, arrival.mechanic))
                chosen.push_back(arrival.mechanic);
        // The limit on tries matters when nothing left in the pool mixes with what is chosen; the
        // level then makes do with fewer.
        for (int tries = 0; std::ssize(chosen) < count && tries < 40; ++tries) {
            const int pick = pool[dice.Below(static_cast<int>(pool.size()))];
            // The previous level's first mechanic cannot come first again, but it may follow
            // another one.
            if (Mixes(chosen, pick) && (pick != previousMechanic || !chosen.empty()))
                chosen.push_back(pick);
        }
        // A timed level keeps to what the clock suits.
        if (record.IsTimed())
            std::erase_if(chosen, [](int m) {
                return m == TimeBombs || m == Beans || m == Keys || m == SnailCats || m == Conveyors;
            });
        // Removed mechanics are not replaced, so the list may end up empty; the level then gets
        // plain targets.
        if (motif->bridged)
            std::erase_if(chosen, [](int m) {
                return m == DropRegions || m == DropColumns || m == Conveyors || m == Walls || m == Statues;
            });
    }
    design.mechanics = chosen;

    // Colours: five, sometimes four or six.
    const int colourCount = design.arrival ? 5 : dice.Chance(15) ? 4 : dice.Chance(15) ? 6 : 5;
    // Colours are removed at random but keep their rising order, and at least four remain, so the
    // first two are different gems for the tutorial.
    std::vector<int> colours = {1, 2, 3, 4, 5, 6, 7};
    while (std::ssize(colours) > colourCount)
        colours.erase(colours.begin() + dice.Below(static_cast<int>(colours.size())));
    // The table needs colours 1 to 5, whatever was drawn above.
    if (std::ranges::count(chosen, CrystalTable))
        colours = {1, 2, 3, 4, 5};
    record.BallSeq = colours;

    // The board takes its size from the BlankType chosen above. The load is 0 up to level 99, 2 at
    // level 250 and 4 from level 400.
    Level level{Board(record.BlankType), record, number, std::min(4, number / 100), dice, {}, colours};
    Board& board = level.board;
    ShapeBoard(board, *motif, dice);
    if (motif->bridged)
        Bridge(board, record);

    TutorialSwap swap{};
    if (design.arrival) {
        swap = TutorialFor(board, design.arrival->mechanic);
        const int middle = board.Cols() / 2;
        // The line: A . A with the middle cell's gem above it, and something else in the middle.
        const int a = colours[0];
        const int b = colours[1];
        // With row 4 and the middle at column 4, A lies at (3,4), (4,3) and (4,5) and B at (4,4).
        // Swapping the two middle cells makes three A in row 4.
        for (const auto& [r, c, color] : std::vector<std::tuple<int, int, int>>{{swap.row - 1, middle, a},
                                                                                {swap.row, middle - 1, a},
                                                                                {swap.row, middle + 1, a},
                                                                                {swap.row, middle, b}}) {
            board.At(r, c).color = color;
            // Kept clear of other mechanics; the lesson's own may still lie under the line.
            board.At(r, c).taken = !kMechanicInfo[design.arrival->mechanic].matchedOn || r != swap.row || c == middle;
        }
    }
    // Goes in the order chosen, so an earlier mechanic has the first pick of the free cells.
    for (const int mechanic : chosen)
        Place(level, mechanic,
              design.arrival && mechanic == design.arrival->mechanic ? swap.mechanicCells
                                                                     : std::vector<std::pair<int, int>>{});

    // Targets: what the mechanics give, else colours.
    int layers = 0;
    // Counted once everything is placed, so ice from the tutorial and from the pattern both count.
    // Double ice needs two hits and counts as 2.
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Cols(); ++c)
            layers += LayerCount(board.At(r, c).layers, BlockType::Ice, 1) +
                      LayerCount(board.At(r, c).layers, BlockType::DoubleIce, 2);
    AddTarget(level, TargetKey::Ice, layers);
    if (level.targets.empty())
        AddPlainTargets(level, true);
    else if (level.targets.size() < 3 && dice.Chance(30) && !design.arrival)
        AddPlainTargets(level, false);

    FillColours(board, colours, dice);
    WriteCells(board, record);

    // Kept unscaled, so that a later scale starts from the same amounts.
    design.baseTargets = level.targets;
    // A first guess; tuning sets the steps.
    const int asked = static_cast<int>(level.targets.size()) + static_cast<int>(chosen.size());
    // Two targets and two mechanics give 18 + 12 = 30 moves.
    record.Step = record.IsTimed() ? kTimedSeconds : 18 + 3 * asked;
    if (design.arrival) {
        // Remember the tutorial's cells: the swap, the line, then the mechanic's own cells.
        const int middle = board.Cols() / 2;
        // TutorialGuides reads entries 0 and 2 as the two cells to swap, so this order must stay.
        std::vector<int> cells = {board.Index(swap.row - 1, middle), board.Index(swap.row, middle - 1),
                                  board.Index(swap.row, middle), board.Index(swap.row, middle + 1)};
        // A mechanic that is matched on its cells lies under the line, and those cells are already
        // listed.
        for (const auto& [r, c] : level.tutorialCells)
            if (std::ranges::find(cells, board.Index(r, c)) == cells.end())
                cells.push_back(board.Index(r, c));
        design.tutorialCells = cells;
    }
    // Fills the record's targets, which DesignCampaign needs for the fingerprint.
    ApplyScale(design);
    return design;
}

// Two levels are the same when board type, number of colours, holes, layers and targets agree. Gem
// colours are left out, so a board that differs in its gems alone counts as a repeat.
std::string Fingerprint(const StageInfo& record)
{
    std::string text = fmt::format("{}:{}:", record.BlankType, record.BallSeq.size());
    for (const BlankDes& cell : record.InitScene) {
        text += std::to_string(cell.m_nExist);
        for (const auto& layer : cell.m_vecBlockStack)
            text += "," + std::to_string(layer.m_nType);
        text += ";";
    }
    for (const auto& [kind, count] : record.Target.Value)
        text += fmt::format("{}={} ", kind, count);
    return text;
}

} // namespace

// The aim from AimFor lies inside these limits: a hard level aims at 0.33 less at most 0.02, an
// ordinary one between about 0.58 and 0.84.
BandRange RangeOf(Band band)
{
    switch (band) {
    case Band::First: return {0.90, 1.00};
    case Band::Hard: return {0.20, 0.45};
    case Band::Portal: return {0.75, 0.90};
    case Band::Ordinary: break;
    }
    return {0.45, 0.85};
}

const char* NameOf(Band band)
{
    switch (band) {
    case Band::First: return "first";
    case Band::Hard: return "hard";
    case Band::Portal: return "portal";
    case Band::Ordinary: break;
    }
    return "ordinary";
}

const std::vector<Arrival>& Arrivals()
{
    return kArrivals;
}

const char* MechanicName(int mechanic)
{
    // An index outside the table gives an empty name, including the -1 that stands for no previous
    // mechanic.
    return mechanic >= 0 && mechanic < kMechanics ? kMechanicInfo[mechanic].name : "";
}

int MechanicCount()
{
    return kMechanics;
}

std::vector<std::string> FeaturesOf(const Design& design)
{
    std::vector<std::string> features = {ShapeName(design.record.BlankType), "motif " + design.motif,
                                         fmt::format("drop method {}", design.record.DropMethod)};
    for (const int mechanic : design.mechanics)
        features.push_back(std::string("mechanic ") + MechanicName(mechanic));
    // The kind alone is the feature; the amount asked for makes no difference.
    for (const auto& [kind, count] : design.record.Target.Value)
        features.push_back(fmt::format("target {}", kind));
    if (design.record.IsTimed())
        features.emplace_back("timed");
    if (!design.record.Flys.empty())
        features.emplace_back("transports");
    return features;
}

std::vector<int> PortalLevels(const std::string& mapStagesXml)
{
    std::vector<int> levels;
    // Matches a BigLevel holding two or more Level entries, so a stage with a single level yields
    // nothing. Static, so the pattern is compiled once.
    static const std::regex kStage(R"re(<BigLevel[^>]*>((?:\s*<Level RelateID="\d+"\s*/>){2,})\s*</BigLevel>)re");
    static const std::regex kLevel(R"re(RelateID="(\d+)")re");
    for (auto stage = std::sregex_iterator(mapStagesXml.begin(), mapStagesXml.end(), kStage);
         stage != std::sregex_iterator(); ++stage) {
        // Must be a named string that outlives the inner loop, because the iterator keeps pointing
        // into it.
        const std::string inner = (*stage)[1];
        for (auto level = std::sregex_iterator(inner.begin(), inner.end(), kLevel); level != std::sregex_iterator();
             ++level)
            levels.push_back(std::stoi((*level)[1]));
    }
    return levels;
}

void ApplyScale(Design& design)
{
    // Rebuilds from baseTargets each time, so calling this again with another scale does not
    // compound the rounding.
    design.record.Target.Value.clear();
    for (const auto& [kind, count] : design.baseTargets) {
        // Only colours and specials can be asked for in any number; obstacles are counted on the board.
        const bool free = kind <= ElementColor::Last || (kind > kSpecialTargetBase && kind < TargetKey::Diamond);
        // A colour target of 32 at scale 0.8 becomes 25.6 and rounds to 26. A base of 3 at 0.5
        // rounds to 2 and is raised to 3.
        design.record.Target.Value[kind] =
            free ? std::max(3, static_cast<int>(std::lround(count * design.scale))) : count;
    }
}

std::vector<Design> DesignCampaign(std::uint32_t seed, const StageTable& levels, const std::vector<int>& portals)
{
    std::vector<Design> designs;
    // Starts with the hand-made levels, so a design can repeat neither one of them nor an earlier
    // design.
    std::set<std::string> seen;
    for (const auto& [number, record] : levels)
        if (number < kFirstMadeLevel)
            seen.insert(Fingerprint(record));
    // The last hand-made level lends the fields that no design sets.
    const auto last = levels.lower_bound(kFirstMadeLevel);
    // Steps back from the first level at or past kFirstMadeLevel. If no level comes before it, the
    // first in the table is used, so the table must not be empty.
    const StageInfo& base = last == levels.begin() ? last->second : std::prev(last)->second;
    std::string previousShape;
    int previousMechanic = -1;
    for (int number = kFirstMadeLevel; number <= kLastLevel; ++number) {
        // Each level has its own dice, so redrawing one does not shift the draws of the next.
        // Levels still affect their successor through the previous shape and mechanic. The
        // unsigned product may wrap around, which is well defined.
        Dice dice(seed * 7919u + static_cast<std::uint32_t>(number));
        Design design;
        // A repeat is designed again with the same dice, which have moved on, so the next try
        // makes other choices.
        do {
            design = DesignLevel(number, BandOf(number, portals), base, dice, previousShape, previousMechanic);
        } while (!seen.insert(Fingerprint(design.record)).second);
        // Must have the form that DesignLevel compares with, and must be read before the design is
        // moved away.
        previousShape = ShapeName(design.record.BlankType) + design.motif;
        previousMechanic = design.mechanics.empty() ? -1 : design.mechanics.front();
        designs.push_back(std::move(design));
    }
    return designs;
}

std::string TutorialGuides(const std::vector<Design>& designs)
{
    std::string text;
    for (const Design& design : designs) {
        if (!design.arrival)
            continue;
        // On nine columns, a swap whose upper cell is 31, in row 3, counts as the upper half; the
        // lower half starts at index 45, the first cell of row 5.
        const std::vector<int>& cells = design.tutorialCells;
        std::string lifted;
        for (const int cell : cells)
            lifted += (lifted.empty() ? "" : ",") + std::to_string(cell);
        // The swap in the upper half gets the panel below it, one in the lower half the panel above.
        const bool low = cells.at(0) >= 4 * 9 + 9;
        std::string name = MechanicName(design.arrival->mechanic);
        name[0] = static_cast<char>(std::toupper(name[0]));
        text += fmt::format("    <!-- {}. -->\n", name);
        text += fmt::format("    <Guide Lv=\"{}\">\n        <GuideInfo Type=\"0\">\n", design.level);
        // Cells 0 and 2 are the gem above the line and the one in its middle, the pair to be
        // swapped. The panel and the bear shift together with `low`.
        text += fmt::format("            <Step Type=\"1\" Words=\"{}\" PanelIntPos=\"320,{}\" PanelMovePos=\"320,{}\" "
                            "HighLightGem=\"{}\" "
                            "NeedChangeGem=\"{},{}\"\n                  BearSource=\"Guide/{}.png\" BearPosX=\"29,{}\" "
                            "BearScale=\"0.72\" />\n",
                            design.arrival->words, low ? 730 : 210, low ? 690 : 170, lifted, cells.at(0), cells.at(2),
                            design.level % 20 < 10 ? "Pixie" : "Bear", low ? 594 : 74);
        text += "        </GuideInfo>\n    </Guide>\n";
    }
    return text;
}

} // namespace levelgen
