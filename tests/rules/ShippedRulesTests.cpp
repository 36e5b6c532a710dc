/*
 * Runs the rule tables of the game's own config files through the matching code, so that a change
 * to those files is tested like a change to code. ReadShipped parses a file into a table, and
 * UseShippedRules puts the match and combination tables into a FakeLevel. The tests then ask what
 * a drawn shape turns into, which cells a blast reaches, and whether the combined search for
 * shapes agrees with trying them singly.
 */
#include "rules/FakeLevel.h"

#include "data/loaders/Loaders.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using testing::Contains;
using testing::IsSupersetOf;

namespace {

// Table is deduced from the reader passed in. A failed read marks the test as failed but still
// returns the table as far as it was filled, since a fatal ASSERT cannot leave a function that
// returns a value.
template <class Table>
Table ReadShipped(const std::string& name, void (*read)(XmlElement, Table&))
{
    std::ostringstream text;
    text << std::ifstream(GLIMMIX_SOURCE_DIR "/Resources/config/" + name).rdbuf();
    Table table;
    EXPECT_TRUE(ReadXml(text.str(), [&](XmlElement root) { read(root, table); })) << name;
    return table;
}

void UseShippedRules(FakeLevel& level)
{
    level.eraseRules = ReadShipped("Rule_Normal.xml", loaders::ReadEraseRules);
    level.composeRules = ReadShipped("Compose_Rule_Normal.xml", loaders::ReadComposeRules);
    level.Restart();
}

CellList Reached(FakeLevel& level, int type, int kind)
{
    CellGroups waves;
    // With the origin as its place, a blast is listed as offsets; cells left of or above the board
    // are kept, and the tests look for the steps to them.
    level.rules->GetSpecialEraseActionSeq(kind, 0, 0, LineDirection::Column, waves, 0, -1, type);
    CellList cells;
    for (const CellList& wave : waves)
        cells.insert(cells.end(), wave.begin(), wave.end());
    return cells;
}

} // namespace

TEST(ShippedRules, EveryShapeMakesItsSpecial)
{
    const struct {
        char special;
        std::vector<const char*> boards;
    } cases[] = {
        {'-', {"1 1 1 1"}},
        {'|', {"1 / 1 / 1 / 1"}},
        {'f', {"1 1 / 1 1", "1 1 1 / 1 1 x", "x 1 / 1 1 / 1 1"}},
        {'b',
         {"1 1 1 1 1", "1 / 1 / 1 / 1 / 1", "1 1 1 / 1 / 1", "1 1 1 / x x 1 / x x 1", "1 / 1 / 1 1 1",
          "x x 1 / x x 1 / 1 1 1", "1 1 1 / x 1 / x 1", "x 1 / x 1 / 1 1 1", "1 / 1 1 1 / 1", "x x 1 / 1 1 1 / x x 1"}},
        {'t', {"1 1 1 1 / x 1 / x 1", "1 1 1 1 1 / x x 1 / x x 1"}},
    };
    for (const auto& [special, boards] : cases) {
        for (const char* board : boards) {
            FakeLevel level(board);
            UseShippedRules(level);
            level.rules->CheckAndHandleDropErase();
            std::string left = level.Picture();
            // What is left must be one letter: an element that failed to match would remain as a
            // 1, a second special as another letter. The boards for t also contain a shape of b,
            // so the larger shape has to win.
            std::erase_if(left,
                          [](char letter) { return std::string_view(" /*x#").find(letter) != std::string::npos; });
            EXPECT_EQ(left, std::string(1, special)) << board;
        }
    }
}

// A special that its own blast misses would stay on the board, hidden.
TEST(ShippedRules, EveryBlastCoversTheSpecialsThatSetItOff)
{
    FakeLevel level("1");
    UseShippedRules(level);
    for (const int kind :
         {SpecialKind::DoubleBomb, SpecialKind::SquareBomb, SpecialKind::TriangleBomb, SpecialKind::Butterfly})
        EXPECT_THAT(Reached(level, EraseSequence::OwnArea, kind), Contains(BlankIndexDes{0, 0})) << kind;

    // The partner of a swap may lie on any of the four sides, so a combination has to reach its
    // own cell and all four neighbours.
    const CellList bothPartners{{0, 0}, kStepLeft, kStepUp, kStepRight, kStepDown};
    for (const int combination : {10, 11, 12, 13})
        EXPECT_THAT(Reached(level, combination, 0), IsSupersetOf(bothPartners)) << combination;
}

// Swap tests ask every shape at once through the reach of all of them; that must answer as trying each shape in turn.
TEST(ShippedRules, AllShapesAtOnceAnswerAsEachShapeInTurn)
{
    std::string picture;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col)
            picture += std::to_string((row * row + 3 * col + row * col) % 4 + 1) + (col < 8 ? " " : "");
        picture += row < 8 ? " / " : "";
    }
    FakeLevel level(picture);
    // No line of 40 fits a board of nine columns, so the fits counted for this table come from
    // shapes that the rules add themselves, such as the built-in threes.
    EraseRuleTable tooWide = {{SpecialKind::Line, {{.Condition = {}, .Action = {}, .Erase = {}}}}};
    for (int col = 0; col < 40; ++col)
        tooWide[SpecialKind::Line].front().Condition.push_back({0, col});
    const struct {
        const char* name;
        EraseRuleTable table;
        bool inReach;
    } cases[] = {
        {"shipped", ReadShipped("Rule_Normal.xml", loaders::ReadEraseRules), true},
        {"wider than a mask", tooWide, false},
    };
    for (const auto& [name, table, inReach] : cases) {
        const EraseRules rules(table);
        EXPECT_EQ(!rules.Reach().empty(), inReach) << name;
        int fits = 0;
        for (int index = 0; index < level.board.CellCount(); ++index) {
            for (int color = 1; color <= 4; ++color) {
                // The colour is one that would arrive at the anchor, so the anchor's present
                // element must not count towards the shape.
                const auto joins = [&](const BlankDes& cell, int other) {
                    return cell.m_nColor == color && other != index;
                };
                const BlankIndexDes anchor = level.board.CellOf(index);
                const bool eachInTurn = std::ranges::any_of(rules.Shapes(), [&](const MatchShape& shape) {
                    return FindPlacement(level.board, anchor, shape, joins) != nullptr;
                });
                EXPECT_EQ(AnyShapeFits(level.board, anchor, rules, joins), eachInTurn) << name << " " << index;
                fits += eachInTurn;
            }
        }
        // Two searches that find nothing would agree as well.
        EXPECT_GT(fits, 0) << name;
    }
}
