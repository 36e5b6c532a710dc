/*
 * Turns level text into a table through ReadLevels, and gives back no table at all when ReadXml
 * reports an error.
 */
#include "data/LevelFile.h"

#include "data/loaders/Loaders.h"
#include "engine/services/Log.h"

std::optional<StageTable> ParseLevels(std::string_view xml)
{
    StageTable levels;
    // The callback fills the local table by reference, so levels read before an error go away with
    // it.
    const XmlResult result = ReadXml(xml, [&](XmlElement root) { loaders::ReadLevels(root, levels); });
    if (!result) {
        engine::LogError("Cannot read the levels: {}", result.Error);
        return std::nullopt;
    }
    return levels;
}
