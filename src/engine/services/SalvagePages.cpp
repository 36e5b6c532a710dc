#include "engine/services/SalvagePages.h"

#include "engine/services/Sqlite.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <tuple>
#include <utility>

namespace engine::salvage {

using sqlite::Prepare;
using sqlite::Quoted;
using sqlite::Statement;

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

Rows::Key Rows::KeyOf(Rowid rowid, const std::vector<StoredValue>& values) const
{
    if (m_key.empty())
        return {rowid, {}};
    Key key;
    for (const std::size_t column : m_key)
        key.second.push_back(values.at(column));
    return key;
}

void Rows::Decide(const std::vector<std::pair<std::vector<StoredValue>, Rowid>>& named)
{
    if (m_key.empty())
        return;
    for (const auto& [values, rowid] : named) {
        const auto [at, added] = m_decided.try_emplace(Key{0, values}, rowid);
        if (!added)
            at->second.reset();
    }
}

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
        if (named != (at->second.rowid == *rowid))
            newer = named;
    }
    if (newer)
        at->second = std::move(found);
}

void Rows::KeepAll(Rows found)
{
    for (auto& [key, copy] : found.m_rows)
        Keep(std::move(copy));
}

std::set<Rowid> Rows::RowidsOfTable() const
{
    std::set<Rowid> rowids;
    for (const auto& [key, found] : m_rows)
        if (found.copy != Copy::kInIndex)
            rowids.insert(found.rowid);
    return rowids;
}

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

std::vector<StoredValue> ColumnsInFile::Pick(const StoredRow& row) const
{
    const bool asOwn = own.Fits(row, true);
    const Shape& shape = asOwn ? own : file;
    std::vector<StoredValue> values;
    for (std::size_t column = 0; column < own.columns.size(); ++column) {
        const std::optional<std::size_t> at = asOwn ? std::optional(column) : held[column];
        StoredValue& value = values.emplace_back(StoredValue{.type = kAbsent});
        if (at && *at < row.values.size())
            value =
                shape.columns[*at].rowid ? StoredValue{.type = SQLITE_INTEGER, .integer = row.rowid} : row.values[*at];
        // The game's rowid under a name of its own is the rowid, whatever the file's schema makes of its column.
        if (own.columns[column].rowid && value.type == SQLITE_NULL)
            value = {.type = SQLITE_INTEGER, .integer = row.rowid};
    }
    return values;
}

std::vector<std::string> ColumnsInFile::Names() const
{
    std::vector<std::string> names;
    for (const std::optional<std::size_t>& at : held)
        if (at)
            names.push_back(file.columns[*at].name);
    return names;
}

std::vector<StoredValue> ColumnsInFile::FromFile(std::optional<Rowid> rowid, std::vector<StoredValue> values) const
{
    std::vector<StoredValue> all;
    auto next = values.begin();
    for (std::size_t column = 0; column < own.columns.size(); ++column) {
        StoredValue& value = all.emplace_back(StoredValue{.type = kAbsent});
        if (held[column] && next != values.end())
            value = std::move(*next++);
        if (rowid && own.columns[column].rowid && value.type == SQLITE_NULL)
            value = {.type = SQLITE_INTEGER, .integer = *rowid};
    }
    return all;
}

void GiveKinds(Shape& shape, std::string_view kinds)
{
    if (kinds.size() != shape.columns.size())
        return;
    for (std::size_t column = 0; column < kinds.size(); ++column)
        shape.columns[column].kind = kinds[column] == 'i'   ? SQLITE_INTEGER
                                     : kinds[column] == 't' ? SQLITE_TEXT
                                                            : kAnyKind;
}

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

bool IndexBeginsThere(sqlite3* database, const SqlitePages& pages, std::uint32_t root)
{
    const Statement list = Prepare(database, "SELECT type, rootpage FROM sqlite_schema WHERE rootpage > 0");
    if (!list || root == 1 || pages.FreePages().contains(root))
        return false;
    int named = 0;
    std::vector<std::uint32_t> others;
    while (sqlite3_step(list.get()) == SQLITE_ROW) {
        const auto page = static_cast<std::uint32_t>(sqlite3_column_int64(list.get(), 1));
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

std::optional<std::vector<std::pair<std::vector<StoredValue>, Rowid>>>
RowidsByKey(sqlite3* database, const SqlitePages& pages, std::string_view table, const ColumnsInFile& columns,
            const std::vector<std::size_t>& key)
{
    if (key.empty())
        return std::nullopt;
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
        const Statement info =
            Prepare(database, "SELECT name, coll, \"desc\" FROM pragma_index_xinfo(?1) WHERE key = 1");
        if (!info || sqlite::BindText(info.get(), 1, index) != SQLITE_OK)
            continue;
        bool fits = true;
        while (sqlite3_step(info.get()) == SQLITE_ROW) {
            // The index names the file's column, which holds one of the game's.
            const std::optional<std::size_t> inFile = ColumnNamed(columns.file, sqlite::ColumnText(info.get(), 0));
            const auto column = std::find(columns.held.begin(), columns.held.end(), inFile);
            const auto at =
                !inFile ? key.end()
                        : std::find(key.begin(), key.end(), static_cast<std::size_t>(column - columns.held.begin()));
            fits = fits && sqlite3_column_type(info.get(), 0) != SQLITE_NULL && at != key.end() &&
                   sqlite3_stricmp(sqlite::ColumnText(info.get(), 1).c_str(), "BINARY") == 0 &&
                   sqlite3_column_int(info.get(), 2) == 0;
            order.push_back(fits ? static_cast<std::size_t>(at - key.begin()) : 0);
        }
        if (!fits || order.size() != key.size() || std::set(order.begin(), order.end()).size() != key.size())
            continue;
        const SqlitePages::Index tree = pages.IndexTree(root);
        const bool whole = std::all_of(tree.entries.begin(), tree.entries.end(), [&](const auto& entry) {
            return entry.size() == key.size() + 1 && entry.back().type == SQLITE_INTEGER;
        });
        if (!whole || !IndexBeginsThere(database, pages, root))
            continue;
        // An index whose entries are not of the kinds of the table's key is another's, put in its place by damage.
        std::vector<std::pair<std::vector<StoredValue>, Rowid>> named;
        for (const std::vector<StoredValue>& entry : tree.entries) {
            std::vector<StoredValue> values(key.size());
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
    return Prepare(database, fmt::format("SELECT rowid FROM {}", Quoted(table))) != nullptr;
}

Shape ShapeOf(sqlite3* database, std::string_view table)
{
    Shape shape{.table = std::string(table)};
    const Statement query =
        Prepare(database, "SELECT name, upper(type), \"notnull\", pk, (SELECT count(*) FROM pragma_table_info(?1) "
                          "WHERE pk > 0) FROM pragma_table_info(?1)");
    if (!query || sqlite::BindText(query.get(), 1, table) != SQLITE_OK)
        return shape;
    while (sqlite3_step(query.get()) == SQLITE_ROW) {
        const std::string type = sqlite::ColumnText(query.get(), 1);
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
    std::vector<Table> tables{{ShapeOf(database, "sqlite_schema"), 1}};
    int status = SQLITE_OK;
    while ((status = sqlite3_step(list.get())) == SQLITE_ROW) {
        const std::string name = sqlite::ColumnText(list.get(), 0);
        if (HasRowids(database, name))
            tables.push_back(
                {ShapeOf(database, name), static_cast<std::uint32_t>(sqlite3_column_int64(list.get(), 1))});
    }
    if (status != SQLITE_DONE)
        return std::nullopt;
    return tables;
}

namespace {

/// Whether every row of every leaf that the tree reaches has the table's shape, as it is now or as it was.
bool HoldsOnlyItsOwn(const SqlitePages& pages, const SqlitePages::Tree& tree, const Table& table)
{
    return std::all_of(tree.pages.begin(), tree.pages.end(), [&](std::uint32_t page) {
        const std::vector<StoredRow> found = pages.LeafRows(page);
        return std::all_of(found.begin(), found.end(),
                           [&table](const StoredRow& row) { return table.Fits(row, true); });
    });
}

bool Share(const SqlitePages::Tree& one, const SqlitePages::Tree& other)
{
    return std::any_of(one.pages.begin(), one.pages.end(),
                       [&other](std::uint32_t page) { return other.pages.contains(page); });
}

/// Of the tables whose shape `fitting` names, the one whose page it is, as ReadEveryPage tells it; none when that
/// cannot be told.
std::optional<std::size_t> OwnerOf(std::uint32_t page, const std::vector<std::size_t>& fitting,
                                   const std::vector<SqlitePages::Tree>& trees)
{
    if (fitting.size() == 1)
        return fitting.front();
    for (const auto& owns : std::initializer_list<std::function<bool(const SqlitePages::Tree&)>>{
             [page](const SqlitePages::Tree& tree) { return tree.pages.contains(page); },
             [](const SqlitePages::Tree& tree) { return !tree.sound; }}) {
        std::vector<std::size_t> owners;
        std::copy_if(fitting.begin(), fitting.end(), std::back_inserter(owners),
                     [&](std::size_t table) { return owns(trees[table]); });
        if (owners.size() == 1)
            return owners.front();
    }
    return std::nullopt;
}

/// The rows of a table that a sound index over its key names, where it has one, and how a row shows its key.
class NamedRows {
public:
    NamedRows(sqlite3* database, const SqlitePages& pages, const Table& table)
    {
        if (!database || !table.own)
            return;
        m_columns.emplace(*table.own, table.shape);
        m_key = KeyOf(*table.own);
        std::optional<std::vector<std::pair<std::vector<StoredValue>, Rowid>>> named =
            RowidsByKey(database, pages, table.shape.table, *m_columns, m_key);
        if (named)
            m_named.emplace(std::make_move_iterator(named->begin()), std::make_move_iterator(named->end()));
    }

    /// Whether the table has a sound index over its key, which names each of its rows.
    bool Known() const { return m_named.has_value(); }
    bool Names(const StoredRow& row) const
    {
        const std::vector<StoredValue> values = m_columns->Pick(row);
        std::vector<StoredValue> key;
        for (const std::size_t column : m_key)
            key.push_back(values[column]);
        return m_named->contains({std::move(key), row.rowid});
    }

private:
    using Named = std::pair<std::vector<StoredValue>, Rowid>;
    struct Less {
        bool operator()(const Named& one, const Named& other) const
        {
            const auto fields = [](const StoredValue& value) {
                return std::tie(value.type, value.integer, value.real, value.bytes);
            };
            if (one.second != other.second)
                return one.second < other.second;
            return std::lexicographical_compare(
                one.first.begin(), one.first.end(), other.first.begin(), other.first.end(),
                [&fields](const StoredValue& a, const StoredValue& b) { return fields(a) < fields(b); });
        }
    };

    std::optional<ColumnsInFile> m_columns;
    std::vector<std::size_t> m_key;
    std::optional<std::set<Named, Less>> m_named;
};

/// Whether the tree holds a row of another table: one that the table's own sound index does not name, while that of
/// another table whose shape the row has does. Damage that swaps the roots of two tables of one shape and kinds leaves
/// each a sound tree of rows that fit both, and a swap of their indexes' roots leaves the same pages: the tree is then
/// taken on neither word, and its pages go to neither table.
bool HoldsOthersRows(const SqlitePages& pages, const SqlitePages::Tree& tree, const std::vector<Table>& tables,
                     const std::vector<NamedRows>& indexed, std::size_t table)
{
    if (!indexed[table].Known())
        return false;
    return std::any_of(tree.pages.begin(), tree.pages.end(), [&](std::uint32_t page) {
        const std::vector<StoredRow> found = pages.LeafRows(page);
        return std::any_of(found.begin(), found.end(), [&](const StoredRow& row) {
            if (indexed[table].Names(row))
                return false;
            for (std::size_t other = 0; other < tables.size(); ++other)
                if (other != table && indexed[other].Known() && tables[other].Fits(row, true) &&
                    indexed[other].Names(row))
                    return true;
            return false;
        });
    });
}

/// Whether the fresh file's tables, which stand for those of the file, begin where they began in that file, as they
/// do when both were made by the same statements in the same order. It is taken to be so only when each of their trees
/// reads soundly from that page, every row on it has its table's shape, and no two trees share a page; the schema's
/// own page is the one that damage may take.
bool RootsStillHold(const SqlitePages& pages, const std::vector<Table>& tables)
{
    std::set<std::uint32_t> reached;
    for (const Table& table : tables) {
        if (table.root == 1)
            continue;
        const SqlitePages::Tree tree = pages.TableTree(table.root);
        if (!tree.sound || !HoldsOnlyItsOwn(pages, tree, table))
            return false;
        for (const std::uint32_t page : tree.pages)
            if (!reached.insert(page).second)
                return false;
    }
    return true;
}

/// A table whose tree is known in the end is disputed by nothing.
std::vector<Table> Undisputed(std::vector<Table> tables)
{
    for (Table& table : tables)
        table.disputed = table.disputed && table.root == 0;
    return tables;
}

/// How many entries of the schema name each page as where their trees begin; the schema's own page is its own.
std::map<std::uint32_t, int> NamedRoots(sqlite3* database)
{
    std::map<std::uint32_t, int> named{{1, 1}};
    const Statement list = Prepare(database, "SELECT rootpage FROM sqlite_schema WHERE rootpage > 0");
    while (list && sqlite3_step(list.get()) == SQLITE_ROW)
        ++named[static_cast<std::uint32_t>(sqlite3_column_int64(list.get(), 0))];
    return named;
}

} // namespace

std::vector<Table> TablesOfFile(sqlite3* database, const SqlitePages& pages, const std::vector<Table>& own)
{
    const auto named = [](const std::vector<Table>& tables, const std::string& name) {
        return std::find_if(tables.begin(), tables.end(), [&name](const Table& table) {
            return sqlite3_stricmp(table.shape.table.c_str(), name.c_str()) == 0;
        });
    };
    std::vector<Table> tables = database ? TablesOf(database).value_or(std::vector<Table>()) : std::vector<Table>();
    std::map<std::uint32_t, int> roots = tables.empty() ? std::map<std::uint32_t, int>() : NamedRoots(database);
    for (Table& table : tables) {
        table.named = std::exchange(table.root, 0);
        if (const auto game = named(own, table.shape.table); game != own.end()) {
            table.own = game->shape;
            // Damage to the schema's text can give a column another name or type, not the records another kind.
            if (table.shape.columns.size() == game->shape.columns.size())
                for (std::size_t column = 0; column < table.shape.columns.size(); ++column)
                    table.shape.columns[column].kind = game->shape.columns[column].kind;
        }
    }
    for (const Table& game : own)
        if (named(tables, game.shape.table) == tables.end())
            tables.push_back({.shape = game.shape, .own = game.shape});

    const std::set<std::uint32_t> free = pages.FreePages();
    std::vector<NamedRows> indexed;
    for (const Table& table : tables)
        indexed.emplace_back(database, pages, table);
    const auto ownTree = [&](std::size_t table, const SqlitePages::Tree& tree) {
        return tree.sound && HoldsOnlyItsOwn(pages, tree, tables[table]) &&
               !HoldsOthersRows(pages, tree, tables, indexed, table);
    };
    std::vector<SqlitePages::Tree> trees(tables.size());
    const auto holds = [&](std::size_t table, std::uint32_t root) {
        if (root == 0 || free.contains(root))
            return false;
        trees[table] = pages.TableTree(root);
        return ownTree(table, trees[table]);
    };
    const auto timesNamed = [&roots](std::uint32_t page) {
        const auto named = roots.find(page);
        return named == roots.end() ? 0 : named->second;
    };
    for (std::size_t table = 0; table < tables.size(); ++table) {
        const std::uint32_t root = tables[table].named;
        if (holds(table, table == 0 ? 1 : timesNamed(root) == 1 ? root : 0))
            tables[table].root = table == 0 ? 1 : root;
        else if (root != 0 && trees[table].sound && HoldsOnlyItsOwn(pages, trees[table], tables[table]))
            tables[table].disputed = HoldsOthersRows(pages, trees[table], tables, indexed, table);
    }
    // Of two trees that share a page, at most one begins where the schema says: neither is taken on its word. The
    // schema's own page is where SQLite always reads it from.
    std::vector<bool> shared(tables.size());
    for (std::size_t one = 0; one < tables.size(); ++one)
        for (std::size_t other = one + 1; other < tables.size(); ++other)
            if (tables[one].root != 0 && tables[other].root != 0 && Share(trees[one], trees[other]))
                shared[one] = shared[other] = true;
    for (std::size_t table = 1; table < tables.size(); ++table)
        if (shared[table])
            tables[table].root = 0;
    const auto alone = [&](std::size_t table, const SqlitePages::Tree& tree) {
        for (std::size_t other = 0; other < tables.size(); ++other)
            if (other != table && tables[other].root != 0 && Share(tree, trees[other]))
                return false;
        return true;
    };
    // A root that damage moved down its own tree begins a tree that reads soundly and misses the rest of the table's,
    // which begins on a page above it that the schema names for nothing and that no other tree reaches.
    for (std::size_t table = 1; table < tables.size(); ++table) {
        for (std::uint32_t page = 2; tables[table].root != 0 && page <= pages.Pages(); ++page) {
            if (timesNamed(page) != 0 || free.contains(page) || trees[table].pages.contains(page))
                continue;
            SqlitePages::Tree above = pages.TableTree(page);
            if (above.pages.contains(tables[table].root) && ownTree(table, above) && alone(table, above)) {
                trees[table] = std::move(above);
                tables[table].root = page;
                // A page passed over may begin a tree above this one.
                page = 1;
            }
        }
    }

    // A tree decides whose it is where it holds rows and each fits that table alone of the game's, by its count of
    // columns and the kinds of its values. An empty tree fits any table, and one of rows that another of the game's
    // tables could hold as well is only the schema's word, which a swap of two roots leaves as sound as the truth.
    const auto decidedByRows = [&](std::size_t table, const SqlitePages::Tree& tree) {
        bool any = false;
        for (const std::uint32_t page : tree.pages) {
            for (const StoredRow& row : pages.LeafRows(page)) {
                any = true;
                for (std::size_t other = 1; other < tables.size(); ++other)
                    if (other != table && tables[other].own && tables[other].Fits(row, true))
                        return false;
            }
        }
        return any && tree.sound;
    };
    const auto ownRoot = [&own, &named](const Table& table) { return named(own, table.shape.table)->root; };
    // Whether the trees that the rows decide begin where they begin in the fresh file, and whether there are any.
    bool given = false, asMade = true;
    std::vector<std::pair<std::size_t, std::uint32_t>> undecided;
    for (std::size_t table = 1; table < tables.size(); ++table) {
        if (!tables[table].own)
            continue;
        if (tables[table].root == 0) {
            given = given || decidedByRows(table, pages.TableTree(ownRoot(tables[table])));
        } else if (decidedByRows(table, trees[table])) {
            given = true;
            asMade = asMade && tables[table].root == ownRoot(tables[table]);
        } else if (tables[table].root != ownRoot(tables[table])) {
            undecided.emplace_back(table, tables[table].root);
        }
    }
    if (given ? !asMade : !RootsStillHold(pages, own))
        return Undisputed(std::move(tables));
    // Where the rows show that the file was made as the fresh one was, a root that only the schema gives elsewhere was
    // moved by damage to it, as a swap with another root of that shape is: the table begins where it begins in the
    // fresh file, where that page holds as well.
    if (!given)
        undecided.clear();
    for (const auto& [table, root] : undecided)
        tables[table].root = 0;
    for (std::size_t table = 1; table < tables.size(); ++table) {
        if (!tables[table].own || tables[table].root != 0)
            continue;
        const std::uint32_t root = ownRoot(tables[table]);
        if (holds(table, root) && alone(table, trees[table]))
            tables[table].root = root;
    }
    for (const auto& [table, root] : undecided)
        if (tables[table].root == 0 && holds(table, root) && alone(table, trees[table]))
            tables[table].root = root;
    return Undisputed(std::move(tables));
}

bool ReadEveryPage(const SqlitePages& pages, const std::vector<Table>& tables, std::string_view wanted,
                   const ColumnsInFile& columns, Rows& rows)
{
    const auto own = std::find_if(tables.begin(), tables.end(), [wanted](const Table& table) {
        return sqlite3_stricmp(table.shape.table.c_str(), std::string(wanted).c_str()) == 0;
    });
    if (own == tables.end())
        return false;
    const auto wantedAt = static_cast<std::size_t>(own - tables.begin());
    // A tree that is not known reads as none that is sound.
    std::vector<SqlitePages::Tree> trees;
    for (const Table& table : tables)
        trees.push_back(table.root != 0 ? pages.TableTree(table.root) : SqlitePages::Tree{.sound = false});

    const std::set<std::uint32_t> free = pages.FreePages();
    for (std::uint32_t page = 1; page <= pages.Pages(); ++page) {
        const std::vector<StoredRow> found = free.contains(page) ? std::vector<StoredRow>() : pages.LeafRows(page);
        // The kinds of the values tell apart the tables whose rows have one shape; a page where damage garbled the
        // kind of a value fits none of them by kinds, and is told by its shape and the trees, as it was without them.
        std::vector<std::size_t> fitting;
        for (const bool kinds : {true, false}) {
            for (std::size_t table = 0; table < tables.size() && !found.empty(); ++table)
                if (std::all_of(found.begin(), found.end(),
                                [&](const StoredRow& row) { return tables[table].Fits(row, false, kinds); }))
                    fitting.push_back(table);
            if (!fitting.empty())
                break;
        }
        if (OwnerOf(page, fitting, trees) != wantedAt)
            continue;
        const SqlitePages::Tree& tree = trees[wantedAt];
        const Copy copy = tree.sound && tree.pages.contains(page) ? Copy::kInTree
                          : pages.FromLog(page)                   ? Copy::kOnLogPage
                                                                  : Copy::kOnFilePage;
        for (const StoredRow& row : found)
            rows.Keep({copy, row.rowid, columns.Pick(row)});
    }
    return trees[wantedAt].sound && own->root == own->named;
}

} // namespace engine::salvage
