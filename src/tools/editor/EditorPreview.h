#pragma once

#include "engine/nodes/Button.h"
#include "tools/editor/EditorContext.h"

namespace editor {

/// Plays the edited level in the real level layer, above the editor, with the boosters that are switched on.
class EditorPreview {
public:
    explicit EditorPreview(EditorContext& context) : m_context(context) {}

    /// The booster toggles and the stage-type button.
    void ShowItemChoose();

    bool IsShowing() const { return m_bInReview; }
    /// Does nothing unless the stage type is the main levels': no other set has records.
    void Open();
    /// Also switches the boosters off.
    void Close();

private:
    void menuChangeStageTypeCallback(engine::Button& button);
    void SwitchBooster(int id, bool on);

    EditorContext& m_context;
    int m_nStageType = 0;
    bool m_bInReview = false;
};

} // namespace editor
