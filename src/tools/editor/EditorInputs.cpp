#include "tools/editor/EditorInputs.h"

#include "data/xml/NumberText.h"
#include "tools/TextEntry.h"

namespace editor {
namespace {

struct Input {
    tools::FieldStyle field;
    int& value;
    bool brightensAgain = false;
};

void AddInput(engine::Node& layer, const Input& input, tools::EditHandler onEdit)
{
    constexpr float kTextWidth = 100;
    engine::TextField& field = tools::AddTextField(layer, input.field, std::move(onEdit));
    field.FitWidth(kTextWidth).SetText(std::to_string(input.value));
    tools::AddInputBox(field, input.brightensAgain);
}

} // namespace

void AddLevelInputs(EditorContext& context, const std::function<void(int blankType)>& onNewShape)
{
    // A record keeps its place in the table, even when it is cleared.
    StageInfo& level = context.Level();
    const Input inputs[] = {
        {{"Step...", {987.6f, 903.6f}, 198}, level.Step},
        {{"Input...", {1522.8f, 428.4f}, 199}, level.Bomb},
        {{"Drop0/1/2", {1713.6f, 904.8f}, 200}, level.DropMethod, true},
        {{"Key0/1,2,3", {1845.6f, 904.8f}, 201}, level.KeyMethod, true},
        {{"Init 0/1...", {1642.8f, 428.4f}, 203}, level.RandomInitElement},
        {{"1star", {1130.4f, 691.2f}, 401}, level.Target.OneStar},
        {{"2star", {1010.4f, 691.2f}, 402}, level.Target.TwoStar},
        {{"3star", {890.4f, 691.2f}, 403}, level.Target.ThreeStarScore},
        {{"pValue", {1066.8f, 624}, 501}, level.PowerValue},
        {{"pAward", {1186.8f, 624}, 502}, level.PowerAward},
    };
    for (const Input& input : inputs) {
        AddInput(context.layer, input,
                 [&value = input.value](const std::string& text, tools::Edit) { value = ToInt(text.c_str()); });
    }

    const auto shapeEdited = [&level, onNewShape](const std::string& text, tools::Edit edit) {
        if (const int shape = ToInt(text.c_str()); edit == tools::Edit::Typed && shape != level.BlankType)
            onNewShape(shape);
    };
    AddInput(context.layer, {{"Blank 1/2/3/4/5...", {1762.8f, 428.4f}, 204}, level.BlankType}, shapeEdited);
}

} // namespace editor
