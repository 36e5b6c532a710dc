#include "rules/FakeLevel.h"

#include "data/loaders/Loaders.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using testing::Contains;
using testing::IsSupersetOf;

namespace {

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

    const CellList bothPartners{{0, 0}, kStepLeft, kStepUp, kStepRight, kStepDown};
    for (const int combination : {10, 11, 12, 13})
        EXPECT_THAT(Reached(level, combination, 0), IsSupersetOf(bothPartners)) << combination;
}
