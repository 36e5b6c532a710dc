#pragma once

#include "data/records/StageInfo.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace editor {

/// The source of the levels, from the repository's root. The build packs it for the game.
inline constexpr const char* kLevelFilePath = "Resources/config/GameSceneNormal.xml";

/// The file's two packed numbers hold no more layers a cell than this.
inline constexpr std::size_t kMaxLayers = 8;

/// The reader refuses a conveyor of fewer than two cells.
inline bool IsUnfinished(const RiverData& conveyor)
{
    return conveyor.Cells.size() < 2;
}

/// The layer codes of a stack as decimal pairs, lowest layer first: part 0 is the first four, part 1 the next four.
int GenerateSpecialData(const std::vector<SpecialElementDataDes>& stack, int part);

/// The plain text of a level file; `ParseLevels` reads it back. Unfinished conveyors are left out,
/// and a short `InitScene` is padded with closed cells.
std::string LevelFileText(const StageTable& levels);

/// What the draft of a level file adds to the file's name while it is written.
inline constexpr std::string_view kDraftSuffix = ".tmp";

/// Writes that text, making the folder if it is missing. A failure is logged and leaves any old file whole.
bool WriteLevelFile(const StageTable& levels, const std::filesystem::path& path);

} // namespace editor
