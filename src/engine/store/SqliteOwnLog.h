#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>

/// SQLite ties no write-ahead log to its file: whatever log lies beside a file is read over it, whoever wrote it. The
/// engine's files tell their own logs by the file's id and the mark of the file's state, which the first commits of
/// each log write.
namespace engine::sqlite {

/// Writes the file's id on its first page with the mark of the file's state as it stands, then with a new random mark,
/// in two commits, and gives the file a new id where it has none yet, as a file of an earlier version has. As the first
/// commits of a log, they make the log's committed copies of that page say whose log it is, over which state of the
/// file it was begun, and to which state its fold brings the file. The log must be the file's alone, and folded whole
/// first: SQLite's own folds, which let the next commit begin the log, are for the caller to turn off.
int BeginOwnLog(sqlite3* database);

/// A log beside a file that was not written over it.
struct ForeignLog {
    /// Where it is kept now, as a damaged file's log is; none where it could not be moved, and lies beside the file
    /// still.
    std::optional<std::filesystem::path> keptAs;
};

/// Moves the write-ahead log beside `file` aside where it is not the file's own, before SQLite reads it over the file
/// or, beside a file of no bytes, deletes it, and logs where it went. Gives none where the log is the file's own, or
/// there is none.
std::optional<ForeignLog> SetAsideForeignLog(const std::filesystem::path& file);

} // namespace engine::sqlite
