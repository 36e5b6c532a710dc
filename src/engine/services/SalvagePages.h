#pragma once

#include "engine/services/SqlitePages.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How a salvage tells a table's rows on the file's own pages, where the table's tree or the file's schema is lost.
namespace engine::salvage {

using Rowid = std::int64_t;

/// Where a row was found, as far as that tells whether it is the newest copy of its key: of two copies of a row or of
/// a key, the later kind wins. A tree that reads soundly reaches the file's own rows, so a copy on a page that no such
/// tree reaches is older. Of two that none reaches, the write-ahead log's page is newer than the file's, and any of the
/// table's own copies is surer than one that only an index holds.
enum class Copy {
    /// As SQLite reads an index of the table.
    kInIndex,
    /// As SQLite reads the table, whatever page the row is on.
    kRead,
    kOnFilePage,
    kOnLogPage,
    kInTree,
};

struct Found {
    Copy copy = Copy::kRead;
    Rowid rowid = 0;
    /// The values of the columns that `fresh` shares, in its order.
    std::vector<StoredValue> values;
};

/// The rows found of a table, one copy of each. Two rows are copies of one when they hold one key: damage can give a
/// row another's rowid, and that makes no copy of the other. Only a table without a key of its own beside its rowid
/// tells its copies by their rowids.
class Rows {
public:
    /// `key` holds where the table's key stands among the values of each row; none where the rowid is its key.
    explicit Rows(std::vector<std::size_t> key = {}) : m_key(std::move(key)) {}

    /// Takes, before any row is kept, the rowid of each key's row as a tree that reads soundly names it, the key's
    /// values in the order of the key: of two copies of one key, the one of that rowid wins. A key named twice, or
    /// where the rowid is the key, is decided by nothing.
    void Decide(const std::vector<std::pair<std::vector<StoredValue>, Rowid>>& named);
    /// Keeps `found`, unless a copy of its key of a later kind, or of its kind and a later rowid, is there already; of
    /// two of one kind and rowid, the first stays. Where the rowid of the key's row is decided, a copy of that rowid
    /// wins over one of another, whatever their kinds.
    void Keep(Found found);
    /// Keeps each of `found`, whose key must be this one's, as `Keep` does.
    void KeepAll(Rows found);
    /// Every row kept, those that are surest to be the newest of their key last.
    std::vector<const Found*> NewestLast() const;

private:
    /// The rowid where it is the key, else the key's values, with their types and encodings.
    using Key = std::pair<Rowid, std::vector<StoredValue>>;
    struct Less {
        bool operator()(const Key& one, const Key& other) const;
    };
    Key KeyOf(Rowid rowid, const std::vector<StoredValue>& values) const;

    std::vector<std::size_t> m_key;
    std::map<Key, Found, Less> m_rows;
    /// The rowid of each key decided, or none for a key named twice.
    std::map<Key, std::optional<Rowid>, Less> m_decided;
};

/// A table's columns, as far as a page's cells can show them.
struct Shape {
    struct Column {
        std::string name;
        /// A column of text affinity holds no number.
        bool text = false;
        bool notNull = false;
        /// The rowid under a name of its own, which the records hold as a null.
        bool rowid = false;
        /// A column of the table's primary key.
        bool key = false;
    };

    std::string table;
    std::vector<Column> columns;

    /// A row written before columns were added to the table holds only the first ones; it fits as `older`.
    bool Fits(const StoredRow& row, bool older = false) const
    {
        if (older ? row.values.empty() || row.values.size() > columns.size() : row.values.size() != columns.size())
            return false;
        for (std::size_t column = 0; column < row.values.size(); ++column) {
            const int type = row.values[column].type;
            const Column& wanted = columns[column];
            if (wanted.rowid ? type != SQLITE_NULL
                             : (wanted.text && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)) ||
                                   (wanted.notNull && type == SQLITE_NULL))
                return false;
        }
        return true;
    }

    /// The row's values of the columns `names`, in their order.
    std::vector<StoredValue> Pick(const StoredRow& row, const std::vector<std::string>& names) const
    {
        std::vector<StoredValue> values;
        for (const std::string& name : names) {
            const auto column = std::find_if(columns.begin(), columns.end(), [&name](const Column& column) {
                return sqlite3_stricmp(column.name.c_str(), name.c_str()) == 0;
            });
            if (column == columns.end() || column->rowid)
                values.push_back({.type = SQLITE_INTEGER, .integer = row.rowid});
            else
                values.push_back(row.values[static_cast<std::size_t>(column - columns.begin())]);
        }
        return values;
    }
};

/// Where the table's key stands among `columns`, the columns that a salvage copies, as `Rows` takes it: none where the
/// rowid is the key, the table has none, or a column of it is not copied.
std::vector<std::size_t> KeyAmong(const Shape& shape, const std::vector<std::string>& columns);

/// The rowid of each key of `table`, its values as `Rows::Decide` takes them, as an index of the table over the columns
/// of `key` alone names it, where `key` gives where they stand among `columns`. The index must read soundly on the
/// file's own pages from where the schema of `database` says that it begins, and order its values as it is read,
/// ascending and byte by byte; none where no such index is there.
std::vector<std::pair<std::vector<StoredValue>, Rowid>> RowidsByKey(sqlite3* database, const SqlitePages& pages,
                                                                    std::string_view table,
                                                                    const std::vector<std::string>& columns,
                                                                    const std::vector<std::size_t>& key);

/// A table with rowids and where its tree begins; 0 where that is not known.
struct Table {
    Shape shape;
    std::uint32_t root = 0;
};

/// Whether `table` is a table, not a view, and has rowids.
bool HasRowids(sqlite3* database, std::string_view table);

/// The table's columns as SQLite gives them for the file.
Shape ShapeOf(sqlite3* database, std::string_view table);

/// The tables with rowids of the file, its schema first, or none when its schema cannot be read.
std::optional<std::vector<Table>> TablesOf(sqlite3* database);

/// Whether the fresh file's tables, which stand for those of a file whose schema is lost, begin where they began in
/// that file, as they do when both were made by the same statements in the same order. It is taken to be so only when
/// each of their trees reads soundly from that page, every row on it has its table's shape, and no two trees share a
/// page; the schema's own page is the one lost.
bool RootsStillHold(const SqlitePages& pages, const std::vector<Table>& tables);

/// Adds the rows of `wanted` that stand on the file's own pages, each page read for itself: every page that reads as
/// a leaf of a table, and is not on the list of free ones, which hold only what was deleted. Damage to a pointer of a
/// tree, or to the schema that tells where each begins, can leave a tree that reads well and still misses a leaf, so
/// the trees only tell apart the tables whose rows have one shape, and which copy of a row is the newest. A page is
/// the table's when its rows have the table's shape and no other table's; else when the table's tree is the only one
/// of those tables' that reaches it; else when the table is the only one of them whose tree does not read soundly,
/// since a sound tree reaches every page of its own.
/// Gives whether the table's tree reads soundly, each of its leaves with rows of its shape alone.
bool ReadEveryPage(const SqlitePages& pages, const std::vector<Table>& tables, bool rootsKnown, std::string_view wanted,
                   const std::vector<std::string>& columns, Rows& rows);

} // namespace engine::salvage
