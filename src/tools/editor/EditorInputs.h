#pragma once

#include "tools/editor/EditorContext.h"

namespace editor {

/// Adds the eleven inputs of the level's numbers, filled from its record. Each keystroke is written into the record
/// at once, except in the board shape's input, where a typed number that differs goes to `onNewShape`.
void AddLevelInputs(EditorContext& context, const std::function<void(int blankType)>& onNewShape);

} // namespace editor
