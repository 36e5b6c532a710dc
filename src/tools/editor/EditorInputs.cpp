/*
 * Builds the number fields of the level and ties each to one field of the record. Most go through
 * AddNumberInput, whose handler checks the text against a range and writes the number straight
 * into the record. The board shape has its own handler, which leaves the record alone and reports
 * a new shape to m_onNewShape. Both refuse by returning false after showing the range's reason.
 */
#include "tools/editor/EditorInputs.h"

#include "tools/TextEntry.h"
#include "tools/editor/EditorWidgets.h"

using namespace engine;

namespace editor {

EditorInputs::EditorInputs(EditorContext& context, std::function<void(int blankType)> onNewShape)
    : m_context(context), m_onNewShape(std::move(onNewShape))
{
}

// A record keeps its place in the table, even when it is cleared, so the inputs may hold on to its fields.

void EditorInputs::AddStepInput()
{
    m_pStepInput = AddNumberInput({{"Step...", {987.6f, 903.6f}, 198}, m_context.Level().Step, kStepRange});
}

void EditorInputs::AddBombStepInput()
{
    m_pBombInput = AddNumberInput({{"Input...", {1522.8f, 428.4f}, 199}, m_context.Level().Bomb, kBombRange});
}

void EditorInputs::AddDropMethodInput()
{
    // The closing true is brightensAgain, which AddInput hands on to the input box; only this
    // input and the key method's set it.
    m_pDropMethodInput =
        AddNumberInput({{"Drop0/1/2", {1713.6f, 904.8f}, 200}, m_context.Level().DropMethod, kDropMethodRange, true});
}

void EditorInputs::AddKeyOutMethod()
{
    m_pKeyMethodInput =
        AddNumberInput({{"Key0/1,2,3", {1845.6f, 904.8f}, 201}, m_context.Level().KeyMethod, kKeyMethodRange, true});
}

void EditorInputs::AddInitMethodInput()
{
    m_pInitInput = AddNumberInput(
        {{"Init 0/1...", {1642.8f, 428.4f}, 203}, m_context.Level().RandomInitElement, kInitMethodRange});
}

void EditorInputs::AddBlankTypeInput()
{
    StageInfo& level = m_context.Level();
    const auto shapeEdited = [&level, this](const std::string& text, tools::Edit edit) {
        // Deleting builds no shape, so that a digit can be replaced.
        if (edit == tools::Edit::Deleted)
            return true;
        // Typed text must be a number within the range. Since deleting returned before this, the
        // field may for a while show text that differs from the record's shape.
        const std::optional<int> shape = kBlankTypeRange.Read(text);
        if (!shape) {
            RefuseKeystroke(*m_pBlankTypeInput, kBlankTypeRange.Refusal());
            return false;
        }
        // Typing the shape that the level already has is accepted but reports nothing, so the
        // board is not built anew for it.
        if (*shape != level.BlankType)
            m_onNewShape(*shape);
        return true;
    };
    // The handler reaches its field through this member, which is set only when AddInput returns.
    m_pBlankTypeInput =
        AddInput({{"Blank 1/2/3/4/5...", {1762.8f, 428.4f}, 204}, level.BlankType, kBlankTypeRange}, shapeEdited);
}

void EditorInputs::AddOneStarInput()
{
    // The three star scores share one range, and each is checked by itself, not against the other
    // two.
    m_pOneStarInput =
        AddNumberInput({{"1star", {1130.4f, 691.2f}, 401}, m_context.Level().Target.OneStar, kStarScoreRange});
}

void EditorInputs::AddTwoStarInput()
{
    m_pTwoStarInput =
        AddNumberInput({{"2star", {1010.4f, 691.2f}, 402}, m_context.Level().Target.TwoStar, kStarScoreRange});
}

void EditorInputs::AddThreeStarInput()
{
    m_pThreeStarInput =
        AddNumberInput({{"3star", {890.4f, 691.2f}, 403}, m_context.Level().Target.ThreeStarScore, kStarScoreRange});
}

void EditorInputs::AddPowerInput()
{
    m_pPowerInput = AddNumberInput({{"pValue", {1066.8f, 624}, 501}, m_context.Level().PowerValue, kPowerValueRange});
}

void EditorInputs::AddPowerAwardInput()
{
    m_pPowerAwardInput =
        AddNumberInput({{"pAward", {1186.8f, 624}, 502}, m_context.Level().PowerAward, kPowerAwardRange});
}

Handle<TextField> EditorInputs::AddNumberInput(const Input& input)
{
    // Deleting counts as typing does, so that the field never shows one number while the record holds another.
    const int tag = input.field.tag;
    // The captures bind to the record's field and to the range themselves, not to the passing
    // Input, so both must outlive the text field.
    return AddInput(input,
                    [this, &value = input.value, &range = input.range, tag](const std::string& text, tools::Edit) {
                        const std::optional<int> number = range.Read(text);
                        if (!number) {
                            // The handler is made before its field exists, so it looks the field
                            // up by tag when needed. The tag must therefore lead to this field in
                            // the layer.
                            RefuseKeystroke(*m_context.layer.ChildByTag<TextField>(tag), range.Refusal());
                            return false;
                        }
                        value = *number;
                        return true;
                    });
}

Handle<TextField> EditorInputs::AddInput(const Input& input, tools::EditHandler onEdit)
{
    constexpr float kTextWidth = 100;
    TextField& field = tools::AddTextField(m_context.layer, input.field, std::move(onEdit));
    // The field starts with the record's number; from then on the record follows the field.
    field.FitWidth(kTextWidth).SetText(std::to_string(input.value));
    tools::AddInputBox(field, input.brightensAgain);
    return field;
}

} // namespace editor
