#include "engine/services/SqliteSalvage.h"

#include "engine/services/Sqlite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {
namespace {

using sqlite::Database;
using sqlite::Prepare;
using sqlite::Quoted;
using sqlite::Statement;
using Rowid = std::int64_t;

constexpr Rowid kFirstRowid = std::numeric_limits<Rowid>::min();
constexpr Rowid kLastRowid = std::numeric_limits<Rowid>::max();
/// Long enough for a writer that shares `fresh` to finish its statement.
constexpr int kBusyMilliseconds = 2000;

Database Open(const std::filesystem::path& file)
{
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    Database database(handle);
    return status == SQLITE_OK ? std::move(database) : nullptr;
}

/// Opens the damaged file so that reading it changes nothing: its log is read into memory rather than into a
/// shared index file, and closing does not fold the log into the file.
Database OpenUntouched(const std::filesystem::path& file)
{
    Database database = Open(file);
    if (database && (sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK ||
                     sqlite::Execute(database.get(), "PRAGMA locking_mode = EXCLUSIVE;"
                                                     "PRAGMA query_only = ON;"
                                                     "PRAGMA cell_size_check = ON;") != SQLITE_OK))
        return nullptr;
    return database;
}

std::vector<std::string> ColumnNames(sqlite3* database, std::string_view table)
{
    std::vector<std::string> names;
    const Statement query = Prepare(database, "SELECT name FROM pragma_table_info(?1)");
    if (query && sqlite::BindText(query.get(), 1, table) == SQLITE_OK)
        while (sqlite3_step(query.get()) == SQLITE_ROW)
            names.push_back(sqlite::ColumnText(query.get(), 0));
    return names;
}

/// The columns of `fresh` that `damaged` has too, in the order of `fresh`.
std::vector<std::string> SharedColumns(sqlite3* damaged, sqlite3* fresh, std::string_view table)
{
    const std::vector<std::string> old = ColumnNames(damaged, table);
    std::vector<std::string> shared = ColumnNames(fresh, table);
    std::erase_if(shared, [&old](const std::string& name) {
        return std::none_of(old.begin(), old.end(), [&name](const std::string& other) {
            return sqlite3_stricmp(name.c_str(), other.c_str()) == 0;
        });
    });
    return shared;
}

std::string ColumnList(const std::vector<std::string>& columns)
{
    std::vector<std::string> quoted;
    std::transform(columns.begin(), columns.end(), std::back_inserter(quoted), Quoted);
    return fmt::format("{}", fmt::join(quoted, ", "));
}

bool HasRowids(sqlite3* database, std::string_view table)
{
    const Statement type = Prepare(database, "SELECT type FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE");
    if (!type || sqlite::BindText(type.get(), 1, table) != SQLITE_OK || sqlite3_step(type.get()) != SQLITE_ROW ||
        sqlite::ColumnText(type.get(), 0) != "table")
        return false;
    return Prepare(database, fmt::format("SELECT rowid FROM {}", Quoted(table))) != nullptr;
}

int CountRows(sqlite3* database, std::string_view table)
{
    const Statement count = Prepare(database, fmt::format("SELECT count(*) FROM {}", Quoted(table)));
    return count && sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int(count.get(), 0) : 0;
}

/// Puts rows into `fresh`, each as one statement of its transaction.
class RowWriter {
public:
    RowWriter(sqlite3* fresh, std::string_view table, const std::vector<std::string>& columns)
        : m_nColumns(static_cast<int>(columns.size()))
    {
        const std::string marks = fmt::format("{}", fmt::join(std::vector<std::string>(columns.size(), "?"), ", "));
        m_pInsert = Prepare(fresh, fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", Quoted(table),
                                               ColumnList(columns), marks));
    }

    bool IsReady() const { return m_pInsert != nullptr; }

    /// Takes the columns of `row` from `first` on. Gives false once `fresh` fails as a whole, as a full disk makes it.
    bool Copy(sqlite3_stmt* row, int first)
    {
        for (int column = 0; column < m_nColumns; ++column)
            sqlite3_bind_value(m_pInsert.get(), column + 1, sqlite3_column_value(row, first + column));
        const int status = sqlite3_step(m_pInsert.get());
        sqlite3_reset(m_pInsert.get());
        // A row refused for what it holds is left out, and the count of rows gained says so. Any other failure may
        // have ended the transaction, so that the rows after it would be written one by one.
        if (status != SQLITE_DONE && !IsRefusal(status))
            m_nFailure = status;
        return m_nFailure == SQLITE_OK;
    }

    /// SQLITE_OK, or what first kept `fresh` from taking a row.
    int Failure() const { return m_nFailure; }

private:
    static bool IsRefusal(int status)
    {
        const int primary = status & 0xff;
        return primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH;
    }

    int m_nColumns;
    Statement m_pInsert;
    int m_nFailure = SQLITE_OK;
};

/// Reads a damaged table in rowid order from any rowid on, and finds where it reads again after damage.
class RowidReader {
public:
    RowidReader(sqlite3* damaged, std::string_view table, const std::vector<std::string>& columns)
        : m_pRead(Prepare(damaged, fmt::format("SELECT rowid, {} FROM {} NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid",
                                               ColumnList(columns), Quoted(table))))
    {
    }

    /// Copies every row that reads, and gives up only where nothing after a damage reads.
    void CopyAll(RowWriter& writer)
    {
        if (!m_pRead)
            return;
        Rowid from = kFirstRowid;
        while (true) {
            int status = SeekFrom(from);
            for (; status == SQLITE_ROW; status = sqlite3_step(m_pRead.get())) {
                if (!writer.Copy(m_pRead.get(), 1))
                    return;
                const Rowid rowid = sqlite3_column_int64(m_pRead.get(), 0);
                if (rowid == kLastRowid)
                    return;
                from = rowid + 1;
            }
            const std::optional<Rowid> next = status == SQLITE_DONE ? std::nullopt : NextReadable(from);
            if (!next)
                return;
            from = *next;
        }
    }

private:
    int SeekFrom(Rowid rowid)
    {
        sqlite3_reset(m_pRead.get());
        sqlite3_bind_int64(m_pRead.get(), 1, rowid);
        return sqlite3_step(m_pRead.get());
    }

    bool ReadsFrom(Rowid rowid)
    {
        const int status = SeekFrom(rowid);
        return status == SQLITE_ROW || status == SQLITE_DONE;
    }

    /// The least rowid above `damaged` from which a seek reads again. A damaged page covers a run of rowids, so
    /// strides that double find a rowid past it, and halving the last stride finds where the run ends.
    std::optional<Rowid> NextReadable(Rowid damaged)
    {
        Rowid failed = damaged;
        // Within 64 doublings the probe is the last rowid, before the stride could overflow.
        for (std::uint64_t stride = 1;; stride *= 2) {
            const Rowid probe = Distance(failed, kLastRowid) <= stride ? kLastRowid : Ahead(failed, stride);
            if (ReadsFrom(probe))
                return FirstReadableAfter(failed, probe);
            if (probe == kLastRowid)
                return std::nullopt;
            failed = probe;
        }
    }

    Rowid FirstReadableAfter(Rowid failed, Rowid reads)
    {
        while (Distance(failed, reads) > 1) {
            const Rowid middle = Ahead(failed, Distance(failed, reads) / 2);
            (ReadsFrom(middle) ? reads : failed) = middle;
        }
        return reads;
    }

    // Rowids span the whole signed range, so distances between them are unsigned.
    static std::uint64_t Distance(Rowid from, Rowid to)
    {
        return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    }
    static Rowid Ahead(Rowid from, std::uint64_t distance)
    {
        return static_cast<Rowid>(static_cast<std::uint64_t>(from) + distance);
    }

    Statement m_pRead;
};

/// A view or a table without rowids can only be read from its start.
void CopyInOrder(sqlite3* damaged, std::string_view table, const std::vector<std::string>& columns, RowWriter& writer)
{
    const Statement read = Prepare(damaged, fmt::format("SELECT {} FROM {}", ColumnList(columns), Quoted(table)));
    while (read && sqlite3_step(read.get()) == SQLITE_ROW && writer.Copy(read.get(), 0)) {
    }
}

} // namespace

Salvaged SalvageTable(const std::filesystem::path& damaged, const std::filesystem::path& fresh, std::string_view table)
{
    const Database into = Open(fresh);
    if (!into)
        return {.status = SQLITE_CANTOPEN};
    const Database from = OpenUntouched(damaged);
    if (!from)
        return {};
    sqlite3_busy_timeout(into.get(), kBusyMilliseconds);

    const std::vector<std::string> columns = SharedColumns(from.get(), into.get(), table);
    if (columns.empty())
        return {};
    RowWriter writer(into.get(), table, columns);
    if (!writer.IsReady() || sqlite::Execute(into.get(), "BEGIN IMMEDIATE") != SQLITE_OK)
        return {.status = sqlite3_errcode(into.get())};
    const int before = CountRows(into.get(), table);

    if (HasRowids(from.get(), table))
        RowidReader(from.get(), table, columns).CopyAll(writer);
    else
        CopyInOrder(from.get(), table, columns, writer);

    const int gained = CountRows(into.get(), table) - before;
    int status = writer.Failure();
    if (status == SQLITE_OK)
        status = sqlite::Execute(into.get(), "COMMIT");
    if (status == SQLITE_OK)
        return {.rows = gained};
    sqlite::Execute(into.get(), "ROLLBACK");
    return {.status = status};
}

} // namespace engine
