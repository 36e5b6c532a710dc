#pragma once

#include "engine/scene/Node.h"
#include "tools/editor/EditorDocument.h"
#include "tools/editor/EditorTools.h"

namespace editor {

/// What the parts of one editor layer share. All their nodes are children of that layer.
struct EditorContext {
    engine::Node& layer;
    EditorDocument document{};
    int m_nCurrentTool = ToolNone; ///< The tag of whatever was tapped last; not always a painting tool.
    int m_nCurrentSubType = 1;     ///< The variant of the statue tapped last.
    int m_nSpecialCount = 0;       ///< For beans and birdhouses.

    StageInfo& Level() const { return document.Level(); }
};

} // namespace editor
