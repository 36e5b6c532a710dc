#pragma once

#include "engine/store/SqlitePages.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// What a salvage reads of a damaged file besides its tables' trees: the shapes of the tables as the schema and the
/// game give them, the columns of each record, the rows found and which copy of each stands, and what an index names.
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

/// The type of a value that a row does not hold, so that its column takes its default.
inline constexpr int kAbsent = 0;
/// The kind of a column that may hold a value of any type.
inline constexpr int kAnyKind = 0;

struct Found {
    Copy copy = Copy::kRead;
    Rowid rowid = 0;
    /// The values of the columns of the table in `fresh`, in its order.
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
    /// The rowids of the rows kept of the table's own, as its pages or SQLite's reading of it give them: not of those
    /// that only an index gave.
    std::set<Rowid> RowidsOfTable() const;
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
        /// The type of every value that the game writes in it (SQLITE_INTEGER, SQLITE_TEXT), or any.
        int kind = kAnyKind;
    };

    std::string table;
    std::vector<Column> columns;

    /// A row written before columns were added to the table holds only the first ones; it fits as `older`. Where
    /// `kinds` is false, a value of another kind than the game writes in its column fits too, as damage garbles one.
    bool Fits(const StoredRow& row, bool older = false, bool kinds = true) const
    {
        if (older ? row.values.empty() || row.values.size() > columns.size() : row.values.size() != columns.size())
            return false;
        for (std::size_t column = 0; column < row.values.size(); ++column) {
            const int type = row.values[column].type;
            const Column& wanted = columns[column];
            if (wanted.rowid ? type != SQLITE_NULL
                             : (wanted.text && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)) ||
                                   (wanted.notNull && type == SQLITE_NULL) ||
                                   (kinds && wanted.kind != kAnyKind && type != wanted.kind))
                return false;
        }
        return true;
    }

    /// Whether the values, of the columns `at` in their order or of all of them in theirs, are of the kinds that the
    /// game writes there; a value that is not held has none.
    bool OfKinds(const std::vector<StoredValue>& values, const std::vector<std::size_t>& at = {}) const
    {
        for (std::size_t value = 0; value < values.size(); ++value) {
            const std::size_t column = at.empty() ? value : at.at(value);
            const int kind = column < columns.size() ? columns[column].kind : kAnyKind;
            if (kind != kAnyKind && values[value].type != kAbsent && values[value].type != kind)
                return false;
        }
        return true;
    }
};

/// Gives the columns of `shape` the kinds that `kinds` names, one letter a column in their order: `i` an integer, `t`
/// text, any other letter a value of any type. A shape of another count of columns is another table's, and keeps its
/// own.
void GiveKinds(Shape& shape, std::string_view kinds);

/// Where the records of a file hold each column of a table as the game has it. The file's schema names the columns
/// that its records hold, but damage to it can give a column another name or type, or a place that the records do not
/// give it: a record that has the game's shape is read as the game's row, and one that has only the shape that the
/// file's schema gives as that schema names its columns.
struct ColumnsInFile {
    /// The game's shape of the table, and the file's, which is the game's where the file's schema does not give it.
    ColumnsInFile(Shape own, Shape file);

    Shape own;
    Shape file;
    /// For each of the game's columns, the file's column that holds it: the one of its name, else the one in its
    /// place whose name is none of the game's; none where the file has neither.
    std::vector<std::optional<std::size_t>> held;

    /// The row's values, in the order of the game's columns.
    std::vector<StoredValue> Pick(const StoredRow& row) const;
    /// The file's names of the columns that hold the game's, in the order of the game's.
    std::vector<std::string> Names() const;
    /// The values of the game's columns, from `values` that a statement read of the file's columns `Names` in their
    /// order, of the row `rowid` where it has one. A column that the file lacks is absent.
    std::vector<StoredValue> FromFile(std::optional<Rowid> rowid, std::vector<StoredValue> values) const;
};

/// Where the table's key stands among its columns, as `Rows` takes it: none where the rowid is the key or it has none.
std::vector<std::size_t> KeyOf(const Shape& shape);

/// A condition on the schema's entry `s`, of an index, that holds where no other entry has its name: an index whose
/// name the schema gives twice may be either's, and is evidence of nothing.
inline constexpr const char* kNamedOnce =
    "(SELECT count(*) FROM sqlite_schema AS twice WHERE twice.name = s.name COLLATE NOCASE) = 1";

/// Whether the index whose tree the schema of `database` says begins on `root` may be read from there: the schema names
/// that page for nothing else, and the tree reads soundly as an index's and shares no page with another index's.
bool IndexBeginsThere(sqlite3* database, const SqlitePages& pages, std::uint32_t root);

/// The rowid of each key of `table`, its values as `Rows::Decide` takes them, as an index of the table over the columns
/// of `key` alone names it, where `key` gives where they stand among the game's columns. The index must begin where
/// the schema of `database` says, as `IndexBeginsThere` tells it, and order its values as it is read, ascending and
/// byte by byte, and every one of its entries must hold values of the kinds that the game writes in its columns; none
/// where no such index is there, or `key` is empty.
std::optional<std::vector<std::pair<std::vector<StoredValue>, Rowid>>>
RowidsByKey(sqlite3* database, const SqlitePages& pages, std::string_view table, const ColumnsInFile& columns,
            const std::vector<std::size_t>& key);

/// A table with rowids and where its tree begins; 0 where that is not known.
struct Table {
    /// As the file's schema gives it, or as the game's own where that does not.
    Shape shape;
    std::uint32_t root = 0;
    /// The game's own shape of the table, where the game has it.
    std::optional<Shape> own;
    /// Where the file's schema says that its tree begins, from where SQLite reads it; 0 where it says nothing.
    std::uint32_t named = 0;
    /// The schema's word for its tree and that of its own index, or of another table's of its shape, tell two stories,
    /// each of one damage, and nothing else tells which is true: neither its pages nor its index is evidence of its
    /// rows.
    bool disputed = false;

    /// Whether the row has the table's shape, as the file's schema or the game gives it.
    bool Fits(const StoredRow& row, bool older = false, bool kinds = true) const
    {
        return shape.Fits(row, older, kinds) || (own && own->Fits(row, older, kinds));
    }
};

/// Whether `table` is a table, not a view, and has rowids.
bool HasRowids(sqlite3* database, std::string_view table);

/// The table's columns as SQLite gives them for the file; none where it has no such table or view.
Shape ShapeOf(sqlite3* database, std::string_view table);

/// The tables with rowids of the file, its schema first, or none when its schema cannot be read.
std::optional<std::vector<Table>> TablesOf(sqlite3* database);

} // namespace engine::salvage
