/*
 * Sets up the state that the parts of the rules share and gives each part references into it, so a
 * change made through one part is seen by the others.
 */
#include "rules/RulesPart.h"

#include "rules/RandomPicks.h"

// Members initialise in the order of their declaration: the context is moved in first, because the
// rules and walls are built from the stored copy, not from the parameter.
RulesShared::RulesShared(RulesContext given, RulesHost& level)
    : context(std::move(given)), host(level), rules(context.eraseRules),
      walls(context.stage.Paddle, context.board.GetYLineNum())
{
}

RulesPart::RulesPart(RulesShared& shared)
    : m_Context(shared.context), m_Board(shared.context.board), m_Stage(shared.context.stage), m_Host(shared.host),
      m_Rules(shared.rules), m_Walls(shared.walls), m_Round(shared.round)
{
}

bool RulesPart::CheckSomeBlankElementCanSee(const BlankDes& cell)
{
    // A cell without layers passes, as a test of all layers holds on an empty stack.
    return std::ranges::all_of(cell.m_vecBlockStack, [](const SpecialElementDataDes& layer) {
        return LeavesElementFree(layer.m_nType) || CheckIfLockType(layer.m_nType);
    });
}

int RulesPart::RandomLevelColor() const
{
    const std::vector<int>& colors = m_Board.GetElementTypes();
    return colors.empty() ? ElementColor::First : RandomEntry(colors);
}
