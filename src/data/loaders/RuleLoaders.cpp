/*
 * Reads the rules for erasing, for combining pieces and for controlling levels. Erase and control
 * rules are stored as a list under each key, compose rules as a single record, so the first two
 * use a lambda that reads the child list. Offsets and number pairs come from Value attributes
 * holding several tuples.
 */
#include "data/loaders/Loaders.h"

namespace loaders {
namespace {

// Condition and Erase are flat lists of offsets, but Action is a list of alternatives. Its text is
// split at '#' and each part becomes a list of its own, in order: a text of the form A#B#C gives
// three lists.
EraseDes ReadEraseRule(XmlElement rule)
{
    EraseDes shape;
    shape.Condition = rule.Child("Condition").Tuples<BlankIndexDes, 2>("Value");
    const XmlElement action = rule.Child("Action");
    for (const std::string& group : SplitAt(action.Text("Value"), '#'))
        shape.Action.push_back(action.TuplesIn<BlankIndexDes, 2>(group, "Value"));
    shape.Erase = rule.Child("Erase").Tuples<BlankIndexDes, 2>("Value");
    return shape;
}

std::vector<TwoNumber> ReadRing(XmlElement ring)
{
    return ring.Tuples<TwoNumber, 2>("Value");
}

// Each Action child becomes one inner list of pairs, so the position in Actions follows the order
// of the rings in the file.
ComposeEraseInfo ReadComposeRule(XmlElement rule)
{
    return {
        .Type = rule.LeadingPair("Type"),
        .InnerDelay = rule.Real("InnerDelay"),
        .CircleDelay = rule.Real("CircleDelay"),
        .Actions = rule.Child("Actions").List("Action", ReadRing),
    };
}

ControlRule ReadControlRange(XmlElement range)
{
    return {.Value = range.Int("Value"), .Control = range.Groups("Control")};
}

} // namespace

void ReadEraseRules(XmlElement root, EraseRuleTable& rules)
{
    root.Insert("Erase", "Type", rules, [](XmlElement type) { return type.List("Rule", ReadEraseRule); });
}

void ReadComposeRules(XmlElement root, ComposeRuleTable& rules)
{
    root.Insert("Rule", "ComposeID", rules, ReadComposeRule);
}

void ReadControlRules(XmlElement root, ControlRuleTable& rules)
{
    root.Insert("Rule", "ID", rules, [](XmlElement rule) { return rule.List("Level", ReadControlRange); });
}

} // namespace loaders
