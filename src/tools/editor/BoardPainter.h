#pragma once

#include "tools/editor/EditorContext.h"

namespace editor {

class EditorBoardView;

/// One tap of one tool on one cell: it puts the tool's thing there, or takes it away if the cell shows it already.
class BoardPainter {
public:
    BoardPainter(EditorContext& context, EditorBoardView& view, const Tool& tool, int index);

    void Paint();

private:
    void Add();
    void Erase();

    void OpenCell();
    void AddToConveyor();
    void EraseFromConveyors();
    void AddContent();
    void AddStatue();
    void AddCover();
    void AddPoint();
    void AddObstacle();
    void EraseLayerOrElement();

    /// Takes the layers of these types out and puts the tool's own on top. False, with no change, if the stack
    /// would outgrow the level file.
    bool ReplaceLayers(const std::vector<int>& types);
    void RemovePictures(ToolKind kind);
    void RemoveContentPictures();
    void ShowContent();
    void SetColor(int color);

    std::vector<BlankIndexDes>& Points() const;
    bool IsVisibleFly() const;
    int WallKey() const;

    EditorContext& m_context;
    EditorBoardView& m_view;
    const Tool& m_tool;
    int m_nIndex;
    BlankIndexDes m_place;
    StageInfo& m_level;
    BlankDes& m_cell;
};

} // namespace editor
