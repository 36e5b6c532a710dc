/*
 * Gathers the rows found in a damaged database, settles which copy of each one stays, and fits the
 * file's columns to the game's. TablesOf and ShapeOf describe the tables through SQLite, and
 * ColumnsInFile maps the game's columns to the file's, so that values from either source come out
 * in the game's order. RowidsByKey looks for an index sound enough to say which rowid a key
 * belongs to. Rows takes that answer in Decide and uses it in Keep whenever two finds share a key,
 * so Decide has to come before the rows do.
 */
#include "engine/store/salvage/SalvagePages.h"

#include "engine/store/Sqlite.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace engine::salvage {

using sqlite::Prepare;
using sqlite::Quoted;
using sqlite::Statement;

// Orders by every field of a value, not as an index would: the integer 1 and the float 1.0 are
// equal to records::Compare but are two keys here.
bool Rows::Less::operator()(const Key& one, const Key& other) const
{
    const auto fields = [](const StoredValue& value) {
        return std::tie(value.type, value.integer, value.real, value.bytes, value.encoding);
    };
    if (one.first != other.first)
        return one.first < other.first;
    return std::lexicographical_compare(
        one.second.begin(), one.second.end(), other.second.begin(), other.second.end(),
        [&fields](const StoredValue& a, const StoredValue& b) { return fields(a) < fields(b); });
}

// Without key columns a row is known by its rowid. With them the rowid in the key stays 0, so that
// copies of one key under different rowids meet in the same entry. `values` must reach every key
// column, or at() throws.
Rows::Key Rows::KeyOf(Rowid rowid, const std::vector<StoredValue>& values) const
{
    if (m_key.empty())
        return {rowid, {}};
    Key key;
    for (const std::size_t column : m_key)
        key.second.push_back(values.at(column));
    return key;
}

// The values of each entry must stand in the order of m_key, as KeyOf builds them, or Keep will
// not find them. Rows kept earlier are not judged again.
void Rows::Decide(const std::vector<std::pair<std::vector<StoredValue>, Rowid>>& named)
{
    if (m_key.empty())
        return;
    for (const auto& [values, rowid] : named) {
        const auto [at, added] = m_decided.try_emplace(Key{0, values}, rowid);
        // A key named twice decides nothing. Its entry stays, but empty, so that a third mention
        // cannot bring a rowid back.
        if (!added)
            at->second.reset();
    }
}

// Two finds of one key compete: the one whose rowid the index names wins, and if that does not
// tell them apart, the higher copy and then the higher rowid. On a full tie the one already held
// stays.
void Rows::Keep(Found found)
{
    const Key key = KeyOf(found.rowid, found.values);
    const auto [at, added] = m_rows.try_emplace(key, found);
    if (added)
        return;
    bool newer = std::pair(found.copy, found.rowid) > std::pair(at->second.copy, at->second.rowid);
    const auto decided = m_decided.find(key);
    if (const std::optional<Rowid> rowid = decided == m_decided.end() ? std::nullopt : decided->second) {
        const bool named = found.rowid == *rowid;
        // With rowid 3 held, 7 found in an equal copy and the index naming 3, `newer` starts as
        // true and becomes false here. When both or neither are named, the first comparison
        // stands.
        if (named != (at->second.rowid == *rowid))
            newer = named;
    }
    if (newer)
        at->second = std::move(found);
}

// Each row goes through Keep again, so this object's key and decisions apply, not those of
// `found`.
void Rows::KeepAll(Rows found)
{
    for (auto& [key, copy] : found.m_rows)
        Keep(std::move(copy));
}

// A row whose kept copy comes from an index is left out, as it does not show that the table itself
// still holds that rowid.
std::set<Rowid> Rows::RowidsOfTable() const
{
    std::set<Rowid> rowids;
    for (const auto& [key, found] : m_rows)
        if (found.copy != Copy::kInIndex)
            rowids.insert(found.rowid);
    return rowids;
}

// The pointers lead into m_rows, so they are good only while this object lives and its rows are
// left alone. The order is the one by which Keep prefers a copy, lowest first.
std::vector<const Found*> Rows::NewestLast() const
{
    std::vector<const Found*> order;
    for (const auto& [key, found] : m_rows)
        order.push_back(&found);
    std::stable_sort(order.begin(), order.end(), [](const Found* one, const Found* other) {
        return std::pair(one->copy, one->rowid) < std::pair(other->copy, other->rowid);
    });
    return order;
}

namespace {

/// Where `shape` has a column of `name`, as SQLite matches the names of columns.
std::optional<std::size_t> ColumnNamed(const Shape& shape, const std::string& name)
{
    const auto column = std::find_if(shape.columns.begin(), shape.columns.end(), [&name](const Shape::Column& column) {
        return sqlite3_stricmp(column.name.c_str(), name.c_str()) == 0;
    });
    return column == shape.columns.end() ? std::nullopt
                                         : std::optional(static_cast<std::size_t>(column - shape.columns.begin()));
}

} // namespace

// `held` gets one entry for each of the game's columns: its place in the file, or none. With (key,
// value) in the game and (key, vblue) in the file, `value` is not found by name but takes place 1,
// as the game has no `vblue`. Had the file a column there that the game knows, that column would
// not be taken for another.
ColumnsInFile::ColumnsInFile(Shape ownShape, Shape fileShape) : own(std::move(ownShape)), file(std::move(fileShape))
{
    for (std::size_t column = 0; column < own.columns.size(); ++column) {
        std::optional<std::size_t> at = ColumnNamed(file, own.columns[column].name);
        // Damage to a column's name leaves the column in its place, under a name that the game does not know.
        if (!at && column < file.columns.size() && !ColumnNamed(own, file.columns[column].name))
            at = column;
        held.push_back(at);
    }
}

// A row that fits the game's own shape is read by position, whatever the file's schema says; any
// other goes through `held`. The result has one value for each of the game's columns, and kAbsent
// marks those that the row does not give.
std::vector<StoredValue> ColumnsInFile::Pick(const StoredRow& row) const
{
    const bool asOwn = own.Fits(row, true);
    const Shape& shape = asOwn ? own : file;
    std::vector<StoredValue> values;
    for (std::size_t column = 0; column < own.columns.size(); ++column) {
        const std::optional<std::size_t> at = asOwn ? std::optional(column) : held[column];
        StoredValue& value = values.emplace_back(StoredValue{.type = kAbsent});
        // A record may be shorter than the table has columns, as after a column was added. SQLite
        // stores a null in place of a rowid column, so its value is taken from the row's rowid.
        if (at && *at < row.values.size())
            value =
                shape.columns[*at].rowid ? StoredValue{.type = SQLITE_INTEGER, .integer = row.rowid} : row.values[*at];
        // The game's rowid under a name of its own is the rowid, whatever the file's schema makes of its column.
        if (own.columns[column].rowid && value.type == SQLITE_NULL)
            value = {.type = SQLITE_INTEGER, .integer = row.rowid};
    }
    return values;
}

// The names come in the order of the game's columns, without those that the file lacks. FromFile
// counts on this order when it hands out the values.
std::vector<std::string> ColumnsInFile::Names() const
{
    std::vector<std::string> names;
    for (const std::optional<std::size_t>& at : held)
        if (at)
            names.push_back(file.columns[*at].name);
    return names;
}

// Takes values in the order of Names and puts them back in their places: if the second of three
// columns is not held, the values (1, 3) become 1, absent, 3.
std::vector<StoredValue> ColumnsInFile::FromFile(std::optional<Rowid> rowid, std::vector<StoredValue> values) const
{
    std::vector<StoredValue> all;
    auto next = values.begin();
    for (std::size_t column = 0; column < own.columns.size(); ++column) {
        StoredValue& value = all.emplace_back(StoredValue{.type = kAbsent});
        // `next` moves only for a held column; moving it for the others would shift every later
        // value by one.
        if (held[column] && next != values.end())
            value = std::move(*next++);
        if (rowid && own.columns[column].rowid && value.type == SQLITE_NULL)
            value = {.type = SQLITE_INTEGER, .integer = *rowid};
    }
    return all;
}

// One letter for each column: "ti" makes the first a text and the second an integer, and any other
// letter allows every kind. A string of another length changes nothing.
void GiveKinds(Shape& shape, std::string_view kinds)
{
    if (kinds.size() != shape.columns.size())
        return;
    for (std::size_t column = 0; column < kinds.size(); ++column)
        shape.columns[column].kind = kinds[column] == 'i'   ? SQLITE_INTEGER
                                     : kinds[column] == 't' ? SQLITE_TEXT
                                                            : kAnyKind;
}

// Empty when a column is the rowid, for then the rowid alone tells rows apart. Otherwise the
// places are in the table's order, not the key's: PRIMARY KEY (b, a) on a table (a, b) still gives
// a first.
std::vector<std::size_t> KeyOf(const Shape& shape)
{
    std::vector<std::size_t> key;
    for (std::size_t column = 0; column < shape.columns.size(); ++column) {
        if (shape.columns[column].rowid)
            return {};
        if (shape.columns[column].key)
            key.push_back(column);
    }
    return key;
}

// Damage to a root page number can point an index at another's tree. The root is accepted only if
// a single schema entry names it, its tree is sound, it is not a free page, and no other index
// reaches any of its pages. Page 1 is refused because the schema table begins there.
bool IndexBeginsThere(sqlite3* database, const SqlitePages& pages, std::uint32_t root)
{
    const Statement list = Prepare(database, "SELECT type, rootpage FROM sqlite_schema WHERE rootpage > 0");
    if (!list || root == 1 || pages.FreePages().contains(root))
        return false;
    int named = 0;
    std::vector<std::uint32_t> others;
    while (sqlite3_step(list.get()) == SQLITE_ROW) {
        const auto page = static_cast<std::uint32_t>(sqlite3_column_int64(list.get(), 1));
        // Tables count here too, so a root shared by a table and an index is named twice and
        // refused.
        if (page == root)
            ++named;
        else if (sqlite::ColumnText(list.get(), 0) == "index")
            others.push_back(page);
    }
    const SqlitePages::Index tree = pages.IndexTree(root);
    if (named != 1 || !tree.sound)
        return false;
    return std::none_of(others.begin(), others.end(), [&](std::uint32_t other) {
        const std::set<std::uint32_t> reached = pages.IndexTree(other).pages;
        return std::any_of(tree.pages.begin(), tree.pages.end(),
                           [&reached](std::uint32_t page) { return reached.contains(page); });
    });
}

// Gives the entries of the first index that passes every check, their values put in the order of
// `key`. None means that no index can decide, which is not the same as an empty list from a sound
// index without entries.
std::optional<std::vector<std::pair<std::vector<StoredValue>, Rowid>>>
RowidsByKey(sqlite3* database, const SqlitePages& pages, std::string_view table, const ColumnsInFile& columns,
            const std::vector<std::size_t>& key)
{
    if (key.empty())
        return std::nullopt;
    // A partial index leaves rows out, so it could not speak for every key.
    const Statement list =
        Prepare(database, fmt::format("SELECT l.name, s.rootpage FROM pragma_index_list(?1) AS l JOIN "
                                      "sqlite_schema AS s ON s.type = 'index' AND s.name = l.name "
                                      "WHERE l.partial = 0 AND s.rootpage > 0 AND {}",
                                      kNamedOnce));
    if (!list || sqlite::BindText(list.get(), 1, table) != SQLITE_OK)
        return std::nullopt;
    std::vector<std::pair<std::string, std::uint32_t>> indexes;
    while (sqlite3_step(list.get()) == SQLITE_ROW)
        indexes.emplace_back(sqlite::ColumnText(list.get(), 0),
                             static_cast<std::uint32_t>(sqlite3_column_int64(list.get(), 1)));

    for (const auto& [index, root] : indexes) {
        // Where each of the index's values stands in the key; an index over anything else, or that orders its values
        // otherwise than byte by byte and ascending, decides nothing.
        std::vector<std::size_t> order;
        // Only the columns marked as key are wanted; the rowid that ends each entry is not among
        // them.
        const Statement info =
            Prepare(database, "SELECT name, coll, \"desc\" FROM pragma_index_xinfo(?1) WHERE key = 1");
        if (!info || sqlite::BindText(info.get(), 1, index) != SQLITE_OK)
            continue;
        bool fits = true;
        while (sqlite3_step(info.get()) == SQLITE_ROW) {
            // The index names the file's column, which holds one of the game's.
            const std::optional<std::size_t> inFile = ColumnNamed(columns.file, sqlite::ColumnText(info.get(), 0));
            const auto column = std::find(columns.held.begin(), columns.held.end(), inFile);
            // `inFile` is tested first, since an empty one would match a column that is not held.
            // A file column that holds none of the game's gives held.size(), which no key
            // contains.
            const auto at =
                !inFile ? key.end()
                        : std::find(key.begin(), key.end(), static_cast<std::size_t>(column - columns.held.begin()));
            fits = fits && sqlite3_column_type(info.get(), 0) != SQLITE_NULL && at != key.end() &&
                   sqlite3_stricmp(sqlite::ColumnText(info.get(), 1).c_str(), "BINARY") == 0 &&
                   sqlite3_column_int(info.get(), 2) == 0;
            // Once an index does not fit, `at` may be the end, so a filler goes in; the check
            // after the loop drops the index anyway.
            order.push_back(fits ? static_cast<std::size_t>(at - key.begin()) : 0);
        }
        // The places must be a permutation of the key's: for a key of two, {1, 0} passes, while
        // {0, 0} covers only one column.
        if (!fits || order.size() != key.size() || std::set(order.begin(), order.end()).size() != key.size())
            continue;
        const SqlitePages::Index tree = pages.IndexTree(root);
        // An entry is the key's values and then the rowid. One entry that does not read so rules
        // out the whole index.
        const bool whole = std::all_of(tree.entries.begin(), tree.entries.end(), [&](const auto& entry) {
            return entry.size() == key.size() + 1 && entry.back().type == SQLITE_INTEGER;
        });
        if (!whole || !IndexBeginsThere(database, pages, root))
            continue;
        // An index whose entries are not of the kinds of the table's key is another's, put in its place by damage.
        std::vector<std::pair<std::vector<StoredValue>, Rowid>> named;
        for (const std::vector<StoredValue>& entry : tree.entries) {
            std::vector<StoredValue> values(key.size());
            // For a key (a, b) and an index over (b, a), `order` is {1, 0}, and the entry (x, y,
            // 7) becomes (y, x) with rowid 7.
            for (std::size_t value = 0; value < key.size(); ++value)
                values[order[value]] = entry[value];
            named.emplace_back(std::move(values), entry.back().integer);
        }
        if (std::all_of(named.begin(), named.end(),
                        [&](const auto& entry) { return columns.own.OfKinds(entry.first, key); }))
            return named;
    }
    return std::nullopt;
}

bool HasRowids(sqlite3* database, std::string_view table)
{
    const Statement type = Prepare(database, "SELECT type FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE");
    if (!type || sqlite::BindText(type.get(), 1, table) != SQLITE_OK || sqlite3_step(type.get()) != SQLITE_ROW ||
        sqlite::ColumnText(type.get(), 0) != "table")
        return false;
    // Preparing is enough: SQLite refuses to compile this for a table made WITHOUT ROWID, and no
    // row is read.
    return Prepare(database, fmt::format("SELECT rowid FROM {}", Quoted(table))) != nullptr;
}

// A table that is unknown or cannot be queried gives a shape without columns, not an error.
Shape ShapeOf(sqlite3* database, std::string_view table)
{
    Shape shape{.table = std::string(table)};
    // The count of key columns comes with every row, because a column is the rowid only if it is
    // the sole key and its type is exactly INTEGER: INT PRIMARY KEY is an ordinary column.
    const Statement query =
        Prepare(database, "SELECT name, upper(type), \"notnull\", pk, (SELECT count(*) FROM pragma_table_info(?1) "
                          "WHERE pk > 0) FROM pragma_table_info(?1)");
    if (!query || sqlite::BindText(query.get(), 1, table) != SQLITE_OK)
        return shape;
    while (sqlite3_step(query.get()) == SQLITE_ROW) {
        const std::string type = sqlite::ColumnText(query.get(), 1);
        // INT is looked for first, as SQLite does: VARCHAR(20) is text, but a type such as CHARINT
        // is not.
        const auto has = [&type](const char* part) { return type.find(part) != std::string::npos; };
        // The file format's rules of affinity, of which only text's keeps numbers out.
        shape.columns.push_back({.name = sqlite::ColumnText(query.get(), 0),
                                 .text = !has("INT") && (has("CHAR") || has("CLOB") || has("TEXT")),
                                 .notNull = sqlite3_column_int(query.get(), 2) != 0,
                                 .rowid = type == "INTEGER" && sqlite3_column_int(query.get(), 3) == 1 &&
                                          sqlite3_column_int(query.get(), 4) == 1,
                                 .key = sqlite3_column_int(query.get(), 3) > 0});
    }
    return shape;
}

std::optional<std::vector<Table>> TablesOf(sqlite3* database)
{
    const Statement list =
        Prepare(database, "SELECT name, rootpage FROM sqlite_schema WHERE type = 'table' AND rootpage > 0");
    if (!list)
        return std::nullopt;
    // The schema table has no entry in itself, so it is put in by hand, with its fixed root, page
    // 1.
    std::vector<Table> tables{{ShapeOf(database, "sqlite_schema"), 1}};
    int status = SQLITE_OK;
    while ((status = sqlite3_step(list.get())) == SQLITE_ROW) {
        const std::string name = sqlite::ColumnText(list.get(), 0);
        if (HasRowids(database, name))
            tables.push_back(
                {ShapeOf(database, name), static_cast<std::uint32_t>(sqlite3_column_int64(list.get(), 1))});
    }
    // A listing broken off by an error gives none, so that a part of the tables is not taken for
    // all of them.
    if (status != SQLITE_DONE)
        return std::nullopt;
    return tables;
}

} // namespace engine::salvage
