#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// What the engine's SQLite files share: owning handles and the few calls that every one of them makes.
namespace engine::sqlite {

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// Null, with the reason left in the database's error message, when `sql` does not compile.
Statement Prepare(sqlite3* database, std::string_view sql);
int Execute(sqlite3* database, const char* sql);

/// `status`, or SQLITE_FULL where it is an input or output error that a full disk caused: SQLite reports some of those,
/// as when its shared index file cannot grow, as I/O errors.
int FullDiskAsFull(sqlite3* database, int status);
/// The status of the database's last failure, as `FullDiskAsFull` gives it.
int FailureOf(sqlite3* database);

/// Whether a failure to read a file says that it is damaged: SQLite calls a file damaged, or no database, and calls one
/// too big to read where a record claims a length past what it reads, as only damage writes one in these files.
bool IsDamage(int status);

/// Why the SQLite file `file` cannot be used, whatever any file holds; empty where nothing stands in the way. Anything
/// but a plain file in its place, or in the place of its log, the log's index or its journal, which SQLite opens beside
/// it, is named with what it is; so is a file where a folder on the way to it should be. SQLite would take a named pipe
/// or a device in the log's place and lose every commit written there, and call the others an input or output error,
/// or a file it cannot open. `what` names the file in the reason, as in "the save". A link stands for what it leads
/// to: a link to a plain file is a plain file.
std::string PlaceProblem(const std::filesystem::path& file, std::string_view what);

/// `name` in double quotes, so that it stands as one identifier however it is spelt.
std::string Quoted(std::string_view name);

/// The column's text in UTF-8, whatever encoding the file holds it in, zeros included.
std::string ColumnText(sqlite3_stmt* statement, int column);
/// The text must outlive the statement's next step.
int BindText(sqlite3_stmt* statement, int parameter, std::string_view text);

/// Gives a damaged file and its write-ahead log the first free name "NAME.damaged-N", where they are kept as they
/// are (an empty log, which holds nothing, is removed instead), and puts `replacement` in the file's place. The file
/// keeps its own name until the replacement takes it in one step: the new one is a second name where the folder
/// takes one, and a whole copy where it does not, which takes that name only once it is on the disk. Gives the new
/// name, or none when the file cannot be kept or replaced. A name that an earlier stop left holding the file itself,
/// without its log, is taken again.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                              const std::filesystem::path& replacement);

/// Removes the part of a copy that a stop during `SetAside` left.
void RemoveUnfinishedCopy(const std::filesystem::path& file);

/// The name under which a stop during `SetAside` left the damaged `file` kept with its log, while the file itself
/// stayed in its place without that log; none when nothing was stopped so. What the file holds is then read from the
/// kept name, and the replacement only has to take the file's place.
std::optional<std::filesystem::path> InterruptedSetAside(const std::filesystem::path& file);

/// Gives the write-ahead log of `file`, alone, the first name "NAME.damaged-N-wal" that is free as `SetAside` finds
/// them, and makes it durable. Gives the new name, or none when the log cannot be moved.
std::optional<std::filesystem::path> SetLogAside(const std::filesystem::path& file);

/// Renames `replacement` over `file` and makes the new name durable.
bool PutInPlace(const std::filesystem::path& file, const std::filesystem::path& replacement);

} // namespace engine::sqlite
