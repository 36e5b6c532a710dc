#pragma once

#include "tools/editor/EditorContext.h"

namespace editor {

/// The row that edits what a level's lucky sacks may turn into.
class LuckyRow {
public:
    /// `askCount` opens the count window.
    LuckyRow(EditorContext& context, std::function<void()> askCount);

    void AddLuckSquareGen();
    /// Marks the items for which the level has an entry.
    void ShowLevel();
    static bool Holds(int tag);
    /// Gives the item with this tag an entry. False if the tag is not of this row.
    bool AddEntry(int tag, int weight);

private:
    void Tapped(engine::Node& item);
    void Mark(int tag, int weight);

    EditorContext& m_context;
    std::function<void()> m_askCount;
};

} // namespace editor
