#include "platform/backend/Database.h"

#include "engine/services/Log.h"
#include "engine/store/CopyLock.h"
#include "engine/store/Sqlite.h"
#include "engine/store/SqliteFileLayer.h"
#include "engine/store/SqliteOwnLog.h"
#include "engine/store/SqlitePages.h"
#include "engine/store/salvage/SqliteSalvage.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace backend {
namespace {

namespace sqlite = engine::sqlite;

/// A log of this many frames is folded into the file after the transaction that made it so, as SQLite's own fold
/// would.
constexpr int kFoldAfterFrames = 1000;

/// A table's columns (name, type, not null, key) and whatever else the file holds on it, such as its key's index; none
/// when it has no such table.
constexpr const char* kShape =
    "SELECT (SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk, ', ')"
    "        FROM pragma_table_info(?1))"
    "    || '; ' || (SELECT group_concat(type || ' ' || name, ', ')"
    "                FROM (SELECT type, name FROM sqlite_schema WHERE tbl_name = ?1 ORDER BY name))";

std::string Creation(const Database::Table& table)
{
    return fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, table.columns);
}

std::optional<std::string> ShapeOf(sqlite3* database, const char* table)
{
    const sqlite::Statement shape = sqlite::Prepare(database, kShape);
    if (!shape || sqlite::BindText(shape.get(), 1, table) != SQLITE_OK || sqlite3_step(shape.get()) != SQLITE_ROW) {
        return "";
    }
    return sqlite3_column_type(shape.get(), 0) == SQLITE_NULL ? std::nullopt
                                                              : std::optional(sqlite::ColumnText(shape.get(), 0));
}

/// A condition on a row of `table` that holds where one of its values is of another type than the game writes in its
/// column. A null passes: the game writes none, but a salvage gives one to a column that the damaged file lost. Empty
/// where the game gives no kinds.
std::string OfOtherKinds(sqlite3* model, const Database::Table& table)
{
    const std::string_view kinds = table.kinds;
    std::vector<std::string> wrong;
    const sqlite::Statement columns = sqlite::Prepare(model, "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    if (!columns || sqlite::BindText(columns.get(), 1, table.name) != SQLITE_OK) {
        return "";
    }
    for (std::size_t column = 0; sqlite3_step(columns.get()) == SQLITE_ROW && column < kinds.size(); ++column) {
        const char* type = kinds[column] == 'i' ? "integer" : kinds[column] == 't' ? "text" : nullptr;
        if (type) {
            wrong.push_back(fmt::format("typeof({}) NOT IN ('{}', 'null')",
                                        sqlite::Quoted(sqlite::ColumnText(columns.get(), 0)), type));
        }
    }
    return fmt::format("{}", fmt::join(wrong, " OR "));
}

/// Whether the file's `table` holds a row of other kinds than the game writes there, or cannot be read to tell: the
/// rows of another of the game's tables, which a schema whose roots were swapped together with their indexes' gives
/// this one, read as soundly as its own.
bool HoldsOtherKinds(sqlite3* database, sqlite3* model, const Database::Table& table)
{
    const std::string wrong = OfOtherKinds(model, table);
    if (wrong.empty()) {
        return false;
    }
    const sqlite::Statement row =
        sqlite::Prepare(database, fmt::format("SELECT 1 FROM {} WHERE {} LIMIT 1", sqlite::Quoted(table.name), wrong));
    const int status = row ? sqlite3_step(row.get()) : sqlite3_errcode(database);
    return status == SQLITE_ROW || sqlite::IsDamage(status);
}

/// What a look at the file before it is opened finds.
struct Look {
    enum Finding { kSound, kDamaged, kUnread } finding = kSound;
    /// Why it could not be read.
    int status = SQLITE_OK;
};

/// Whether the file reads without damage and has each table that it has in the shape that `tables` give it, or why
/// it cannot be read at all. A file that is not there yet is sound.
Look LookAt(const std::filesystem::path& file, std::span<const Database::Table> tables)
{
    sqlite3* handle = nullptr;
    sqlite3_open(":memory:", &handle);
    const sqlite::Database model(handle);
    handle = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const sqlite::Database database(handle);
    if (status != SQLITE_OK) {
        std::error_code error;
        return std::filesystem::exists(file, error) || error ? Look{Look::kUnread, status} : Look{};
    }
    // Held alone, the file's log is read without the shared index file that other connections need, which a full
    // disk may have no room for.
    if (const int locked = sqlite::Execute(database.get(), "PRAGMA locking_mode = EXCLUSIVE"); locked != SQLITE_OK) {
        return {Look::kUnread, locked};
    }
    // A damaged file is set aside as it was found: closing this connection would fold its log into it. An empty log
    // is left to go with the connection, so that a full disk keeps the room that it takes.
    const auto damaged = [&database, &file] {
        std::error_code error;
        if (std::filesystem::file_size(file.string() + "-wal", error) > 0 && !error) {
            sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        return Look{Look::kDamaged};
    };
    // SQLite opens a file that names a newer version only to read it, and stops at a schema format that it does not
    // know: what the file's own header says keeps it from serving, as damage does. The header is read before SQLite
    // locks the file, since closing another handle of it would let go of the lock.
    if (engine::SqlitePages::HeaderRefused(file)) {
        return damaged();
    }
    // A damaged index may read well and fail only at some later write.
    const sqlite::Statement check = sqlite::Prepare(database.get(), "PRAGMA integrity_check(1)");
    const int checked = check ? sqlite3_step(check.get()) : sqlite3_errcode(database.get());
    if (checked != SQLITE_ROW) {
        return sqlite::IsDamage(checked) ? damaged() : Look{Look::kUnread, checked};
    }
    if (sqlite::ColumnText(check.get(), 0) != "ok") {
        return damaged();
    }
    for (const Database::Table& table : tables) {
        sqlite::Execute(model.get(), Creation(table).c_str());
        const auto shape = ShapeOf(database.get(), table.name);
        // A table of another shape would refuse the statements here, or take writes that a later reading loses; one
        // of the game's shape that holds rows of other kinds holds another table's.
        if (shape &&
            (shape != ShapeOf(model.get(), table.name) || HoldsOtherKinds(database.get(), model.get(), table))) {
            return damaged();
        }
    }
    return {};
}

} // namespace

Database::Database(const std::filesystem::path& file, std::span<const Table> tables)
    : m_pCopyLock(file.empty() ? nullptr : engine::CopyLock::Take(file)), m_connection(nullptr, sqlite3_close)
{
    // A copy started at the same moment would otherwise salvage a damaged file too, and remove or replace what this
    // one salvages.
    if (!file.empty() && !m_pCopyLock) {
        throw std::runtime_error("another copy of the game is using it");
    }
    engine::sqlite::UseFileLayer();
    // Nothing is moved or read while something else than a file stands in the place of one.
    if (const std::string problem = file.empty() ? "" : sqlite::PlaceProblem(file, "the database"); !problem.empty()) {
        throw std::runtime_error(problem);
    }
    if (const auto foreign = file.empty() ? std::nullopt : sqlite::SetAsideForeignLog(file);
        foreign && !foreign->keptAs) {
        throw std::runtime_error("the log beside it was not written over it, and cannot be set aside");
    }
    // A salvage stopped after the damaged log went aside left the damaged file without it, which may even read.
    const Look look = file.empty()                                ? Look{}
                      : engine::sqlite::InterruptedSetAside(file) ? Look{Look::kDamaged}
                                                                  : LookAt(file, tables);
    if (look.finding == Look::kUnread) {
        throw std::runtime_error(fmt::format("it cannot be read to see whether it is sound: {}; it is left as it is",
                                             sqlite3_errstr(look.status)));
    }
    if (look.finding == Look::kSound) {
        Open(file, tables);
        return;
    }
    std::string schema = "PRAGMA journal_mode = WAL;";
    std::vector<engine::SalvagedTable> names;
    for (const Table& table : tables) {
        schema += Creation(table) + ";";
        names.push_back({table.name, table.kinds});
    }
    const engine::Replaced salvage = engine::ReplaceWithSalvage(file, schema, names, [this, tables](const auto& made) {
        try {
            Open(made, tables);
        } catch (const std::runtime_error&) {
            const int status = m_connection ? sqlite::FailureOf(m_connection.get()) : SQLITE_CANTOPEN;
            m_connection.reset();
            return status == SQLITE_OK ? SQLITE_ERROR : status;
        }
        m_connection.reset();
        return SQLITE_OK;
    });
    if ((salvage.status & 0xff) == SQLITE_FULL) {
        throw std::runtime_error("it is damaged, and the disk is too full to write what can still be read of it; it is "
                                 "left as it is: make room on the disk and start the game again");
    }
    if (salvage.status != SQLITE_OK) {
        throw std::runtime_error(fmt::format("it is damaged, and what can still be read of it cannot be written: {}; "
                                             "it is left as it is",
                                             sqlite3_errstr(salvage.status)));
    }
    if (!salvage.keptAs) {
        throw std::runtime_error("it is damaged, and cannot be set aside");
    }
    engine::LogWarning("The file {} is damaged. It is kept as {}, and a new one begins with what could still be read "
                       "of it: {} {}.",
                       file.string(), salvage.keptAs->string(), salvage.rows, salvage.rows == 1 ? "row" : "rows");
    Open(file, tables);
}

void Database::Open(const std::filesystem::path& file, std::span<const Table> tables)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    m_connection.reset(connection);
    Check(result);
    // The accounts are this process's alone. Held so, the log needs no shared index file, which some file systems
    // cannot make and a full disk may have no room for.
    Run("PRAGMA locking_mode = EXCLUSIVE");
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    // SQLite's own fold would let whatever transaction came next begin the log, without the file's id: the log is
    // folded here, and its frames only counted.
    sqlite3_wal_hook(
        connection,
        [](void* frames, sqlite3*, const char*, int count) {
            *static_cast<int*>(frames) = count;
            return SQLITE_OK;
        },
        &m_nLogFrames);
    Transact([this, tables] {
        for (const Table& table : tables) {
            Run(Creation(table).c_str());
        }
    });
    // A log that a crash left is the file's own, and is folded in before the first transaction of this run begins
    // the log again with the file's id.
    FoldLog();
}

void Database::FoldLog()
{
    int logged = 0;
    int folded = 0;
    m_bLogStartDue = sqlite3_wal_checkpoint_v2(m_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged,
                                               &folded) == SQLITE_OK &&
                     folded == logged;
    if (m_bLogStartDue) {
        m_bLogStartDue = sqlite::BeginOwnLog(m_connection.get()) != SQLITE_OK;
    }
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const Value& value : values) {
        ++position;
        if (const auto* text = std::get_if<std::string>(&value)) {
            Check(sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()), SQLITE_STATIC));
        } else {
            Check(sqlite3_bind_int(statement, position, std::get<int>(value)));
        }
    }

    std::vector<Row> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(sqlite3_column_int(statement, column));
        }
    }
    Check(result);
    return rows;
}

void Database::Transact(const std::function<void()>& work)
{
    // Where the log was folded whole and could not begin again with the file's id, no transaction begins it without.
    if (m_bLogStartDue) {
        m_bLogStartDue = sqlite::BeginOwnLog(m_connection.get()) != SQLITE_OK;
        if (m_bLogStartDue) {
            throw std::runtime_error(sqlite3_errmsg(m_connection.get()));
        }
    }
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (m_nLogFrames >= kFoldAfterFrames) {
        FoldLog();
    }
}

void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(m_connection.get()));
    }
}

} // namespace backend
