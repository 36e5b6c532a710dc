#pragma once

#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "tools/editor/EditorContext.h"

namespace editor {

/// The items that choose a painting tool.
class EditorPalettes {
public:
    /// `askCount` opens the count window.
    EditorPalettes(EditorContext& context, std::function<void()> askCount);

    /// The tool that opens and closes cells.
    void AddChoosedBlank();
    /// The scrolling palette of elements, statues and obstacles.
    void AddElementShow();
    void AddBombShow();
    void AddLuckShow();
    void AddSpecialPlayShow();
    void AddDropPoints();

    void menuElementsFrontCallback();
    void menuElementsNextCallback();

private:
    void AddScrollRow(float y, const std::vector<int>& tools);
    void PlaceScrollItem(engine::Sprite& item, int column, float y, std::function<void()> onTap);
    /// Answers the height of the last row.
    float AddStatueRows();
    engine::Sprite& AddItem(int tool, engine::Vec2 at, bool exactArea = false);
    void AddColorRow(int firstTool, float y);
    void Choose(const Tool& tool);
    void PageElements(float step);

    EditorContext& m_context;
    std::function<void()> m_askCount;
    engine::Handle<engine::ScrollView> m_pElementScroll;
};

} // namespace editor
