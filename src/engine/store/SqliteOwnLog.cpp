#include "engine/store/SqliteOwnLog.h"

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/store/Sqlite.h"
#include "engine/store/SqliteLog.h"

#include <fmt/format.h>

#include <random>

namespace engine::sqlite {

namespace fs = std::filesystem;

namespace {

std::optional<int> HeaderField(sqlite3* database, const char* pragma)
{
    const Statement read = Prepare(database, fmt::format("PRAGMA {}", pragma));
    if (!read || sqlite3_step(read.get()) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int(read.get(), 0);
}

/// Writes the first page with the file's id and the mark of its state as one commit.
int CommitHeader(sqlite3* database, int id, int mark)
{
    const int status = Execute(
        database, fmt::format("BEGIN; PRAGMA application_id = {}; PRAGMA user_version = {}; COMMIT", id, mark).c_str());
    // SQLite ends the transaction itself where the commit fails for want of room, and keeps why.
    if (status != SQLITE_OK && !sqlite3_get_autocommit(database))
        Execute(database, "ROLLBACK");
    return status;
}

} // namespace

int BeginOwnLog(sqlite3* database)
{
    std::optional<int> id = HeaderField(database, "application_id");
    const std::optional<int> mark = HeaderField(database, "user_version");
    if (!id || !mark)
        return sqlite3_errcode(database);
    // An id need only differ from those of the other files whose logs could come to lie beside this one; 0 is none.
    std::random_device random;
    constexpr unsigned kPositive = 0x7fffffff;
    while (*id == 0)
        id = static_cast<int>(random() & kPositive);
    // A mark need only differ from those of the file's other states, and of its copies' states, in its four bytes.
    int next = *mark;
    while (next == *mark)
        next = static_cast<int>(random());
    // SQLite writes the first page into the log even where no value on it changes: the first commit names the state
    // that the log is begun over, and a crash before the second leaves a log that still does. Each commit writes both
    // fields, so that every copy of the page in the log carries the id.
    const int status = CommitHeader(database, *id, *mark);
    return status == SQLITE_OK ? CommitHeader(database, *id, next) : status;
}

std::optional<ForeignLog> SetAsideForeignLog(const fs::path& file)
{
    const std::string log = file.string() + "-wal";
    std::error_code error;
    if (!fs::is_regular_file(log, error))
        return std::nullopt;
    // A file that is missing holds no bytes; one that is there and cannot be read tells nothing.
    const bool missing = !fs::exists(file, error) && !error;
    const std::optional<std::string> bytes = missing ? std::string() : ReadFile(file);
    const std::optional<std::string> logged = ReadFile(log);
    if (!bytes || !logged || (!missing && !fs::is_regular_file(file, error)) || records::IsOwnLog(*bytes, *logged))
        return std::nullopt;
    ForeignLog foreign{.keptAs = SetLogAside(file)};
    if (foreign.keptAs)
        LogWarning("The log {} was not written over the file {}. It is kept as {}, and the file is read without it.",
                   log, file.string(), foreign.keptAs->string());
    return foreign;
}

} // namespace engine::sqlite
