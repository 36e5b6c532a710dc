#include "engine/store/salvage/SqliteSalvage.h"

#include "engine/store/Sqlite.h"
#include "engine/store/SqliteFileLayer.h"
#include "engine/store/SqlitePages.h"
#include "engine/store/salvage/SalvageTrees.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace engine {
namespace {

using salvage::ColumnsInFile;
using salvage::Copy;
using salvage::Found;
using salvage::HasRowids;
using salvage::kAbsent;
using salvage::ReadEveryPage;
using salvage::Rowid;
using salvage::Rows;
using salvage::Shape;
using salvage::ShapeOf;
using salvage::Table;
using salvage::TablesOf;
using sqlite::Database;
using sqlite::Prepare;
using sqlite::Quoted;
using sqlite::Statement;
namespace fs = std::filesystem;

constexpr Rowid kFirstRowid = std::numeric_limits<Rowid>::min();
constexpr Rowid kLastRowid = std::numeric_limits<Rowid>::max();
/// Long enough for a writer that shares `fresh` to finish its statement.
constexpr int kBusyMilliseconds = 2000;

/// Held alone, a file's log needs no shared index file, which some file systems cannot make and a full disk may have
/// no room for.
Database Open(const std::filesystem::path& file)
{
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    Database database(handle);
    return status == SQLITE_OK && sqlite::Execute(handle, "PRAGMA locking_mode = EXCLUSIVE") == SQLITE_OK
               ? std::move(database)
               : nullptr;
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

/// Whether `names` hold `name`, as SQLite matches the names of columns.
bool Holds(const std::vector<std::string>& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(),
                       [&name](const std::string& other) { return sqlite3_stricmp(name.c_str(), other.c_str()) == 0; });
}

/// The encoding in which the file holds its text, as SQLite reads it.
int EncodingOf(sqlite3* database)
{
    const Statement query = Prepare(database, "PRAGMA encoding");
    const std::string encoding =
        query && sqlite3_step(query.get()) == SQLITE_ROW ? sqlite::ColumnText(query.get(), 0) : "";
    return encoding == "UTF-16le" ? SQLITE_UTF16LE : encoding == "UTF-16be" ? SQLITE_UTF16BE : SQLITE_UTF8;
}

std::string ColumnList(const std::vector<std::string>& columns)
{
    std::vector<std::string> quoted;
    std::transform(columns.begin(), columns.end(), std::back_inserter(quoted), Quoted);
    return fmt::format("{}", fmt::join(quoted, ", "));
}

int CountRows(sqlite3* database, std::string_view table)
{
    const Statement count = Prepare(database, fmt::format("SELECT count(*) FROM {}", Quoted(table)));
    return count && sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int(count.get(), 0) : 0;
}

/// A text is kept in `encoding`, the file's own, as its pages hold it: a row that SQLite reads and the same row read
/// from a page are then copies of one key.
StoredValue ValueOf(sqlite3_value* value, int encoding)
{
    StoredValue stored{.type = sqlite3_value_type(value)};
    if (stored.type == SQLITE_INTEGER) {
        stored.integer = sqlite3_value_int64(value);
    } else if (stored.type == SQLITE_FLOAT) {
        stored.real = sqlite3_value_double(value);
    } else if (stored.type == SQLITE_BLOB) {
        if (const void* bytes = sqlite3_value_blob(value))
            stored.bytes.assign(static_cast<const char*>(bytes), sqlite3_value_bytes(value));
    } else if (stored.type == SQLITE_TEXT) {
        stored.encoding = encoding;
        const void* bytes = encoding == SQLITE_UTF16LE   ? sqlite3_value_text16le(value)
                            : encoding == SQLITE_UTF16BE ? sqlite3_value_text16be(value)
                                                         : static_cast<const void*>(sqlite3_value_text(value));
        if (bytes)
            stored.bytes.assign(static_cast<const char*>(bytes),
                                encoding == SQLITE_UTF8 ? sqlite3_value_bytes(value) : sqlite3_value_bytes16(value));
    }
    return stored;
}

/// The value must outlive the statement's next step.
int Bind(sqlite3_stmt* statement, int parameter, const StoredValue& value)
{
    switch (value.type) {
    case SQLITE_INTEGER: return sqlite3_bind_int64(statement, parameter, value.integer);
    case SQLITE_FLOAT: return sqlite3_bind_double(statement, parameter, value.real);
    case SQLITE_TEXT:
        return sqlite3_bind_text64(statement, parameter, value.bytes.data(), value.bytes.size(), SQLITE_STATIC,
                                   static_cast<unsigned char>(value.encoding));
    case SQLITE_BLOB:
        return sqlite3_bind_blob64(statement, parameter, value.bytes.data(), value.bytes.size(), SQLITE_STATIC);
    default: return sqlite3_bind_null(statement, parameter);
    }
}

std::vector<StoredValue> ValuesOf(sqlite3_stmt* row, int first, int count, int encoding)
{
    std::vector<StoredValue> values;
    for (int column = first; column < first + count; ++column)
        values.push_back(ValueOf(sqlite3_column_value(row, column), encoding));
    return values;
}

/// Gives the game's columns of `shape` the kinds that the game gives them in `kinds`.
void GiveOwnKinds(Shape& shape, std::span<const SalvagedTable> kinds)
{
    const auto given = std::find_if(kinds.begin(), kinds.end(), [&shape](const SalvagedTable& table) {
        return sqlite3_stricmp(std::string(table.name).c_str(), shape.table.c_str()) == 0;
    });
    if (given != kinds.end())
        salvage::GiveKinds(shape, given->kinds);
}

/// Adds the rows that stand whole in an index of the table holding every one of the file's columns that hold the
/// game's, as a key over all of a table's columns makes one: such an index is read on its own pages alone, so it still
/// gives the rows of a damaged table page. It is read only where it begins where the schema says, as far as `pages`,
/// which are null where they do not read, tell it. A key that `rows` holds already keeps what the table gave it. An
/// index that holds only some of the table's rows is passed over, and each is read until it meets damage of its own. An
/// entry whose rowid a row of the table's own pages stands under adds nothing: the table gives that row whole.
void ReadWholeIndexes(sqlite3* damaged, const SqlitePages* pages, std::string_view table, const ColumnsInFile& columns,
                      Rows& rows)
{
    const std::vector<std::string> names = columns.Names();
    std::vector<std::string> rowids;
    for (const Shape::Column& column : columns.file.columns)
        if (column.rowid)
            rowids.push_back(column.name);
    std::vector<std::pair<std::string, std::uint32_t>> indexes;
    const Statement list =
        Prepare(damaged, fmt::format("SELECT l.name, s.rootpage FROM pragma_index_list(?1) AS l JOIN "
                                     "sqlite_schema AS s ON s.type = 'index' AND s.name = l.name "
                                     "WHERE l.partial = 0 AND {}",
                                     salvage::kNamedOnce));
    if (names.empty() || !list || sqlite::BindText(list.get(), 1, table) != SQLITE_OK)
        return;
    while (sqlite3_step(list.get()) == SQLITE_ROW)
        indexes.emplace_back(sqlite::ColumnText(list.get(), 0),
                             static_cast<std::uint32_t>(sqlite3_column_int64(list.get(), 1)));

    const int encoding = EncodingOf(damaged);
    // An entry whose rowid a row of the table still stands under is a copy of that row, which the table's own pages
    // give whole: where damage to the index changed the entry's key, it would make a row that never was.
    const std::set<Rowid> standing = rows.RowidsOfTable();
    for (const auto& [index, root] : indexes) {
        // Every index holds the rowid, and with it a column that names the rowid.
        std::vector<std::string> held = rowids;
        const Statement keys = Prepare(damaged, "SELECT name FROM pragma_index_info(?1) WHERE name IS NOT NULL");
        if (!keys || sqlite::BindText(keys.get(), 1, index) != SQLITE_OK)
            continue;
        while (sqlite3_step(keys.get()) == SQLITE_ROW)
            held.push_back(sqlite::ColumnText(keys.get(), 0));
        if (!std::all_of(names.begin(), names.end(),
                         [&held](const std::string& column) { return Holds(held, column); }) ||
            (pages && !salvage::IndexBeginsThere(damaged, *pages, root)))
            continue;
        const Statement read = Prepare(damaged, fmt::format("SELECT rowid, {} FROM {} INDEXED BY {}", ColumnList(names),
                                                            Quoted(table), Quoted(index)));
        // An entry of other kinds than the game writes in the table is another index's, which damage put in this
        // one's place: none of the index's entries is then evidence.
        Rows entries(salvage::KeyOf(columns.own));
        bool ofKinds = true;
        while (ofKinds && read && sqlite3_step(read.get()) == SQLITE_ROW) {
            const Rowid rowid = sqlite3_column_int64(read.get(), 0);
            Found found{Copy::kInIndex, rowid,
                        columns.FromFile(rowid, ValuesOf(read.get(), 1, static_cast<int>(names.size()), encoding))};
            ofKinds = columns.own.OfKinds(found.values);
            if (!standing.contains(rowid))
                entries.Keep(std::move(found));
        }
        if (ofKinds)
            rows.KeepAll(std::move(entries));
    }
}

/// Puts rows into `fresh`, each as one statement of its transaction, each with the columns that it holds: a column
/// that a row lacks takes its default.
class RowWriter {
public:
    RowWriter(sqlite3* fresh, const Shape& table) : m_pFresh(fresh), m_shape(table), m_key(salvage::KeyOf(table))
    {
        m_bReady = Insert(std::vector<bool>(table.columns.size(), true)) != nullptr;
    }

    bool IsReady() const { return m_bReady; }

    /// Takes one value for each of the table's columns. Gives false once `fresh` fails as a whole, as a full disk
    /// makes it.
    bool Copy(std::vector<StoredValue> values)
    {
        // A value of another kind than the game writes in its column would make `fresh` read as damaged at every
        // opening: damage garbled it, and the column takes its default, as where the damaged file lost it. A null
        // stands for a value that the damaged file lost.
        for (std::size_t column = 0; column < values.size(); ++column) {
            const int kind = m_shape.columns[column].kind;
            StoredValue& value = values[column];
            if (kind != salvage::kAnyKind && value.type != SQLITE_NULL && value.type != kind)
                value.type = kAbsent;
        }
        // The game finds a row by its key alone: one that lacks any of it, or holds it garbled, is none of the game's.
        if (std::any_of(m_key.begin(), m_key.end(), [&values](std::size_t column) {
                return values[column].type == kAbsent || values[column].type == SQLITE_NULL;
            }))
            return true;
        std::vector<bool> held;
        for (const StoredValue& value : values)
            held.push_back(value.type != kAbsent);
        if (std::find(held.begin(), held.end(), true) == held.end())
            return true;
        sqlite3_stmt* insert = Insert(held);
        if (!insert) {
            m_nFailure = sqlite::FailureOf(m_pFresh);
            return false;
        }
        int parameter = 0;
        for (const StoredValue& value : values)
            if (value.type != kAbsent)
                Bind(insert, ++parameter, value);
        const int status = sqlite3_step(insert);
        sqlite3_reset(insert);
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

    /// The statement that writes the columns that `held` marks.
    sqlite3_stmt* Insert(const std::vector<bool>& held)
    {
        Statement& insert = m_inserts[held];
        if (!insert) {
            std::vector<std::string> columns;
            for (std::size_t column = 0; column < held.size(); ++column)
                if (held[column])
                    columns.push_back(m_shape.columns[column].name);
            const std::string marks = fmt::format("{}", fmt::join(std::vector<std::string>(columns.size(), "?"), ", "));
            insert = Prepare(m_pFresh, fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", Quoted(m_shape.table),
                                                   ColumnList(columns), marks));
        }
        return insert.get();
    }

    sqlite3* m_pFresh;
    Shape m_shape;
    std::vector<std::size_t> m_key;
    std::map<std::vector<bool>, Statement> m_inserts;
    bool m_bReady = false;
    int m_nFailure = SQLITE_OK;
};

/// Reads a damaged table in rowid order from any rowid on, and finds where it reads again after damage.
class RowidReader {
public:
    RowidReader(sqlite3* damaged, std::string_view table, const ColumnsInFile& columns)
        : m_columns(columns), m_nColumns(static_cast<int>(columns.Names().size())), m_nEncoding(EncodingOf(damaged)),
          m_pRead(Prepare(damaged, fmt::format("SELECT rowid, {} FROM {} NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid",
                                               ColumnList(columns.Names()), Quoted(table))))
    {
    }

    /// Takes every row that reads, and gives up only where nothing after a damage reads.
    ///
    /// The rowids that a damaged page gives need not rise: a damaged cell can hold a rowid below the last one read.
    /// Such a row is kept as any other, and the next start never moves back to it, so that each seek begins past the
    /// rows read before and the reading ends however the pages are ordered.
    void ReadAll(Rows& rows)
    {
        if (!m_pRead)
            return;
        Rowid from = kFirstRowid;
        while (true) {
            int status = SeekFrom(from);
            for (; status == SQLITE_ROW; status = sqlite3_step(m_pRead.get())) {
                const Rowid rowid = sqlite3_column_int64(m_pRead.get(), 0);
                rows.Keep({Copy::kRead, rowid,
                           m_columns.FromFile(rowid, ValuesOf(m_pRead.get(), 1, m_nColumns, m_nEncoding))});
                if (rowid < from)
                    continue;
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

    /// A seek that lands on a rowid below the one sought has met a damaged page, as one that fails has.
    bool ReadsFrom(Rowid rowid)
    {
        const int status = SeekFrom(rowid);
        return status == SQLITE_DONE || (status == SQLITE_ROW && sqlite3_column_int64(m_pRead.get(), 0) >= rowid);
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

    const ColumnsInFile& m_columns;
    int m_nColumns;
    int m_nEncoding;
    Statement m_pRead;
};

/// A view or a table without rowids can only be read from its start.
void CopyInOrder(sqlite3* damaged, std::string_view table, const ColumnsInFile& columns, RowWriter& writer)
{
    const std::vector<std::string> names = columns.Names();
    const Statement read = Prepare(damaged, fmt::format("SELECT {} FROM {}", ColumnList(names), Quoted(table)));
    const auto count = static_cast<int>(names.size());
    while (read && sqlite3_step(read.get()) == SQLITE_ROW &&
           writer.Copy(columns.FromFile(std::nullopt, ValuesOf(read.get(), 0, count, SQLITE_UTF8)))) {
    }
}

/// Every row of the table with rowids that can still be read from `file`: through SQLite as `damaged`, which is null
/// where the file's schema does not read or has no such table, from the file's own pages, and from an index that holds
/// every column. The pages are told apart by the tables of the file's schema as `schema` reads it, null where it does
/// not, and by the game's, `own`; the table's key in the game tells which of the rows are copies of one.
Rows ReadRows(sqlite3* schema, sqlite3* damaged, const fs::path& file, const std::vector<Table>& own,
              std::string_view table, const ColumnsInFile& columns)
{
    const std::vector<std::size_t> key = salvage::KeyOf(columns.own);
    Rows rows(key), read(key);
    const std::optional<SqlitePages> pages = SqlitePages::Read(file);
    const bool pagesRead = pages && pages->Pages() > 0;
    // A sound index over the key names the rowid of each key's row, and so decides between two copies of one key
    // that damage to the table's pages made.
    if (damaged && pagesRead) {
        const auto named = salvage::RowidsByKey(damaged, *pages, table, columns, key)
                               .value_or(std::vector<std::pair<std::vector<StoredValue>, Rowid>>());
        rows.Decide(named);
        read.Decide(named);
    }
    if (damaged)
        RowidReader(damaged, table, columns).ReadAll(read);
    // SQLite follows whatever pointers the tree holds, and reads the rows of any page that one leads to, the
    // schema's or another table's too: what it reads is taken where the table's tree reads soundly from where the
    // schema says it begins, or where the pages cannot be read.
    const std::vector<Table> tables = pagesRead ? salvage::TablesOfFile(schema, *pages, own) : std::vector<Table>();
    if (!pagesRead || ReadEveryPage(*pages, tables, table, columns, rows))
        rows.KeepAll(std::move(read));
    // Where the schema's root of the table and an index tell two stories, nothing tells which is true, and the index
    // is no more the table's than the tree is.
    const bool disputed = std::any_of(tables.begin(), tables.end(), [table](const Table& other) {
        return other.disputed && sqlite3_stricmp(other.shape.table.c_str(), std::string(table).c_str()) == 0;
    });
    if (damaged && !disputed)
        ReadWholeIndexes(damaged, pagesRead ? &*pages : nullptr, table, columns, rows);
    return rows;
}

/// A later row of the same key replaces an earlier one, so the copies that are surest to be the newest go last.
void CopyNewestLast(const Rows& rows, RowWriter& writer)
{
    for (const Found* found : rows.NewestLast())
        if (!writer.Copy(found->values))
            return;
}

void RemoveWithJournals(const fs::path& file)
{
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(file.string() + suffix, ignored);
}

/// Opening a file as its users do may begin its log. What that log holds is folded into the file, and the log
/// removed, so that the file is whole on its own when it is renamed.
int FoldLogAway(const fs::path& file)
{
    const std::string log = file.string() + "-wal";
    std::error_code error;
    if (fs::file_size(log, error) == 0 && !error)
        fs::remove(log, error);
    if (!fs::exists(log, error))
        return SQLITE_OK;
    {
        // The last connection to close folds the log and removes it.
        const Database database = Open(file);
        if (!database || sqlite::Execute(database.get(), "PRAGMA locking_mode = EXCLUSIVE;"
                                                         "SELECT count(*) FROM sqlite_schema;") != SQLITE_OK)
            return database ? sqlite::FailureOf(database.get()) : SQLITE_CANTOPEN;
    }
    return fs::exists(log, error) ? SQLITE_IOERR : SQLITE_OK;
}

} // namespace

Salvaged SalvageTable(const std::filesystem::path& damaged, const std::filesystem::path& fresh, std::string_view table,
                      std::span<const SalvagedTable> kinds)
{
    const Database into = Open(fresh);
    if (!into)
        return {.status = SQLITE_CANTOPEN};
    sqlite3_busy_timeout(into.get(), kBusyMilliseconds);
    const Database from = OpenUntouched(damaged);
    // The damaged file's schema, where it reads, says what the file holds; the game's own tables are those of `fresh`.
    sqlite3* schema = from && TablesOf(from.get()) ? from.get() : nullptr;
    std::optional<std::vector<Table>> own = TablesOf(into.get());
    Shape ownShape = ShapeOf(into.get(), table);
    if (!own || ownShape.columns.empty())
        return {};
    for (Table& ownTable : *own)
        GiveOwnKinds(ownTable.shape, kinds);
    GiveOwnKinds(ownShape, kinds);
    const Shape fileShape = schema ? ShapeOf(schema, table) : Shape{};
    const ColumnsInFile columns(ownShape, fileShape.columns.empty() ? ownShape : fileShape);
    RowWriter writer(into.get(), ownShape);
    if (!writer.IsReady() || sqlite::Execute(into.get(), "BEGIN IMMEDIATE") != SQLITE_OK)
        return {.status = sqlite::FailureOf(into.get())};
    const int before = CountRows(into.get(), table);

    if (!fileShape.columns.empty() && !HasRowids(schema, table)) {
        CopyInOrder(schema, table, columns, writer);
    } else {
        const Rows rows = ReadRows(schema, fileShape.columns.empty() ? nullptr : schema, damaged, *own, table, columns);
        CopyNewestLast(rows, writer);
    }

    const int gained = CountRows(into.get(), table) - before;
    int status = writer.Failure();
    if (status == SQLITE_OK)
        status = sqlite::Execute(into.get(), "COMMIT");
    if (status == SQLITE_OK)
        return {.rows = gained};
    status = sqlite::FullDiskAsFull(into.get(), status);
    sqlite::Execute(into.get(), "ROLLBACK");
    return {.status = status};
}

Replaced ReplaceWithSalvage(const fs::path& file, const std::string& schema, std::span<const SalvagedTable> tables,
                            const std::function<int(const fs::path&)>& opens)
{
    sqlite::UseFileLayer();
    const fs::path salvage = file.string() + ".salvage";
    RemoveWithJournals(salvage);
    sqlite::RemoveUnfinishedCopy(file);
    // Where the last salvage was stopped after the damaged log was set aside, the file's newest state is read from
    // where it is kept with that log, and the file needs only to be replaced.
    const std::optional<fs::path> keptBefore = sqlite::InterruptedSetAside(file);
    Replaced replaced;
    {
        sqlite3* handle = nullptr;
        replaced.status = sqlite3_open(salvage.c_str(), &handle);
        const Database made(handle);
        if (replaced.status == SQLITE_OK)
            replaced.status = sqlite::Execute(handle, "PRAGMA locking_mode = EXCLUSIVE");
        if (replaced.status == SQLITE_OK)
            replaced.status = sqlite::FullDiskAsFull(handle, sqlite::Execute(handle, schema.c_str()));
    }
    for (const SalvagedTable& table : tables) {
        if (replaced.status != SQLITE_OK)
            break;
        const Salvaged salvaged = SalvageTable(keptBefore.value_or(file), salvage, table.name, tables);
        replaced.rows += salvaged.rows;
        replaced.status = salvaged.status;
    }
    // A salvage that is written may still not open: on a full disk, the room to begin the log that the file's users
    // keep can be missing. In the file's place it would then stop the next opening, and be taken as sound at the one
    // after.
    if (replaced.status == SQLITE_OK)
        replaced.status = opens(salvage);
    if (replaced.status == SQLITE_OK)
        replaced.status = FoldLogAway(salvage);
    if (replaced.status == SQLITE_OK && !keptBefore) {
        replaced.keptAs = sqlite::SetAside(file, salvage);
    } else if (replaced.status == SQLITE_OK) {
        // An empty log that opening the file began holds nothing.
        std::error_code ignored;
        fs::remove(file.string() + "-wal", ignored);
        if (sqlite::PutInPlace(file, salvage))
            replaced.keptAs = keptBefore;
    }
    if (!replaced.keptAs) {
        RemoveWithJournals(salvage);
        replaced.rows = 0;
    }
    return replaced;
}

} // namespace engine
