#pragma once

#include "engine/text/TextField.h"
#include "tools/TextEntry.h"
#include "tools/editor/EditorContext.h"
#include "tools/editor/EntryRange.h"

namespace editor {

/// The eleven inputs of the level's numbers, filled from its record. Each keystroke is written into the record at once,
/// except in the board shape's input, where a typed number that differs goes to `onNewShape`. A keystroke that would
/// give a number outside the field's range is refused, and the input says why.
class EditorInputs {
public:
    EditorInputs(EditorContext& context, std::function<void(int blankType)> onNewShape);

    void AddStepInput();
    void AddBombStepInput();
    void AddDropMethodInput();
    void AddKeyOutMethod();
    void AddInitMethodInput();
    void AddBlankTypeInput();
    void AddOneStarInput();
    void AddTwoStarInput();
    void AddThreeStarInput();
    void AddPowerInput();
    void AddPowerAwardInput();

private:
    struct Input {
        tools::FieldStyle field;
        int& value;
        const EntryRange& range;
        bool brightensAgain = false;
    };

    /// An input whose every keystroke gives its record field the value of the text.
    engine::Handle<engine::TextField> AddNumberInput(const Input& input);
    engine::Handle<engine::TextField> AddInput(const Input& input, tools::EditHandler onEdit);

    EditorContext& m_context;
    std::function<void(int blankType)> m_onNewShape;

    engine::Handle<engine::TextField> m_pStepInput;
    engine::Handle<engine::TextField> m_pBombInput;
    engine::Handle<engine::TextField> m_pDropMethodInput;
    engine::Handle<engine::TextField> m_pKeyMethodInput;
    engine::Handle<engine::TextField> m_pInitInput;
    engine::Handle<engine::TextField> m_pBlankTypeInput;
    engine::Handle<engine::TextField> m_pOneStarInput;
    engine::Handle<engine::TextField> m_pTwoStarInput;
    engine::Handle<engine::TextField> m_pThreeStarInput;
    engine::Handle<engine::TextField> m_pPowerInput;
    engine::Handle<engine::TextField> m_pPowerAwardInput;
};

} // namespace editor
