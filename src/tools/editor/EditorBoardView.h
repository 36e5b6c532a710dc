#pragma once

#include "engine/nodes/Sprite.h"
#include "tools/editor/EditorContext.h"

#include <functional>

struct ArroundInfo;

namespace editor {

/// The grid and the pictures on it. A picture is found again by its tool and its cell.
class EditorBoardView {
public:
    explicit EditorBoardView(EditorContext& context) : m_context(context) {}

    /// Builds the grid.
    void AddBlankDes(const std::function<void(int cell)>& onTap);
    /// Draws what the level holds. Whatever is off the board or unknown stays in the record unseen.
    void ShowLevel();

    bool Shows(const Tool& tool, int cell) const;
    /// Adds the picture of something just painted; `number` is a count or a pair's number, for the tools with one.
    void Show(const Tool& tool, int cell, int number = 0);
    /// False if the configuration has no such statue.
    bool ShowStatue(const StageSpecialCollectData& statue, float scale = 1);
    void Remove(const Tool& tool, int cell);

    /// The entry that an obstacle's picture stands for, which may be anchored in another cell.
    ArroundData ObstacleShownAt(const Tool& tool, int cell) const;
    /// Whether an around-erase obstacle covers the cell.
    bool CheckBlankInArround(int row, int col) const;

private:
    struct LoadedObstacle {
        ArroundData entry;
        engine::Handle<engine::Sprite> base;
    };

    engine::Sprite& AddPicture(const Tool& tool, const ToolLook& look, int cell, int number);
    void ShowLoaded(const Tool* tool, int cell, int number = 0);
    void ShowCellsAndLayers();
    void ShowWallsAndConveyors();
    void ShowObstacle(const ArroundData& entry, const ArroundInfo& info);
    void ShowElements();
    void ShowFlys(const FlyPairs& pairs, int fromTool, int toTool);
    void ShowPoints(const std::vector<BlankIndexDes>& points, int tool);

    EditorContext& m_context;
    std::map<int, LoadedObstacle> m_mapObstacles; ///< By the tag of the picture.
};

} // namespace editor
