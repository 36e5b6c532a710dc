#pragma once

#include "data/records/StageInfo.h"

#include <optional>
#include <string>

namespace editor {

/// The two ends of a transport; elements travel from `from` to `to`.
struct FlyPair {
    int from = kNoCell;
    int to = kNoCell;
};

/// Where save as writes a copy under this name.
std::string SaveAsPath(const std::string& name);
/// Why save as makes no copy under this name, if it makes none: the name must stay a file of the copies' folder.
std::optional<std::string> WhyNotAName(std::string_view name);

/// By pair number.
using FlyPairs = std::map<int, FlyPair>;

/// The level being edited. Its record is changed in place, in the configuration's own table; only the transports are
/// held here, since a record cannot hold a pair with one end.
class EditorDocument {
public:
    /// Opens the current level, giving it a default record if it has none.
    EditorDocument();

    int StageId() const { return m_nEditStage; }
    StageInfo& Level() const;
    /// Whether the level had no record until now.
    bool IsNew() const { return m_bNew; }

    /// Replaces the record by an empty one of the same shape.
    void Clear();

    FlyPairs& Flys(bool visible) { return visible ? m_mapFlys : m_mapInFlys; }
    /// Completes the first pair that waits for this end, or begins a new one. Answers the pair's number.
    int PlaceFlyEnd(bool visible, int FlyPair::*end, int cell);
    void RemoveFlyEnds(bool visible, int cell);
    /// Copies the complete pairs into the record.
    void WriteFlysBack();

    /// Writes every level to the game's level file or, given a path that `SaveAsPath` made, to a copy. A failure is
    /// logged.
    bool SaveToFile(const std::optional<std::string>& path = std::nullopt);

private:
    int m_nEditStage;
    bool m_bNew = false;
    FlyPairs m_mapFlys;
    FlyPairs m_mapInFlys;
    int m_nFlyIndex = 0; ///< The last pair number given.
};

} // namespace editor
