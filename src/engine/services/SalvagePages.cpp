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

std::vector<std::size_t> KeyAmong(const Shape& shape, const std::vector<std::string>& columns)
{
    std::vector<std::size_t> key;
    for (const Shape::Column& column : shape.columns) {
        if (!column.key)
            continue;
        const auto at = std::find_if(columns.begin(), columns.end(), [&column](const std::string& name) {
            return sqlite3_stricmp(name.c_str(), column.name.c_str()) == 0;
        });
        if (column.rowid || at == columns.end())
            return {};
        key.push_back(static_cast<std::size_t>(at - columns.begin()));
    }
    return key;
}

std::vector<std::pair<std::vector<StoredValue>, Rowid>> RowidsByKey(sqlite3* database, const SqlitePages& pages,
                                                                    std::string_view table,
                                                                    const std::vector<std::string>& columns,
                                                                    const std::vector<std::size_t>& key)
{
    if (key.empty())
        return {};
    const Statement list = Prepare(database, "SELECT l.name, s.rootpage FROM pragma_index_list(?1) AS l JOIN "
                                             "sqlite_schema AS s ON s.type = 'index' AND s.name = l.name "
                                             "WHERE l.partial = 0 AND s.rootpage > 0");
    if (!list || sqlite::BindText(list.get(), 1, table) != SQLITE_OK)
        return {};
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
            const std::string name = sqlite::ColumnText(info.get(), 0);
            const auto column = std::find_if(columns.begin(), columns.end(), [&name](const std::string& other) {
                return sqlite3_stricmp(name.c_str(), other.c_str()) == 0;
            });
            const auto at = std::find(key.begin(), key.end(), static_cast<std::size_t>(column - columns.begin()));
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
        if (!tree.sound || !whole)
            continue;
        std::vector<std::pair<std::vector<StoredValue>, Rowid>> named;
        for (const std::vector<StoredValue>& entry : tree.entries) {
            std::vector<StoredValue> values(key.size());
            for (std::size_t value = 0; value < key.size(); ++value)
                values[order[value]] = entry[value];
            named.emplace_back(std::move(values), entry.back().integer);
        }
        return named;
    }
    return {};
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
bool HoldsOnlyItsOwn(const SqlitePages& pages, const SqlitePages::Tree& tree, const Shape& shape)
{
    return std::all_of(tree.pages.begin(), tree.pages.end(), [&](std::uint32_t page) {
        const std::vector<StoredRow> found = pages.LeafRows(page);
        return std::all_of(found.begin(), found.end(),
                           [&shape](const StoredRow& row) { return shape.Fits(row, true); });
    });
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

} // namespace

bool RootsStillHold(const SqlitePages& pages, const std::vector<Table>& tables)
{
    std::set<std::uint32_t> reached;
    for (const Table& table : tables) {
        if (table.root == 1)
            continue;
        const SqlitePages::Tree tree = pages.TableTree(table.root);
        if (!tree.sound || !HoldsOnlyItsOwn(pages, tree, table.shape))
            return false;
        for (const std::uint32_t page : tree.pages)
            if (!reached.insert(page).second)
                return false;
    }
    return true;
}

bool ReadEveryPage(const SqlitePages& pages, const std::vector<Table>& tables, bool rootsKnown, std::string_view wanted,
                   const std::vector<std::string>& columns, Rows& rows)
{
    const auto own = std::find_if(tables.begin(), tables.end(), [wanted](const Table& table) {
        return sqlite3_stricmp(table.shape.table.c_str(), std::string(wanted).c_str()) == 0;
    });
    if (own == tables.end())
        return false;
    const auto wantedAt = static_cast<std::size_t>(own - tables.begin());
    // Without the schema, the trees are known only where the fresh file's roots hold.
    rootsKnown = rootsKnown || RootsStillHold(pages, tables);
    std::vector<SqlitePages::Tree> trees;
    for (const Table& table : tables) {
        SqlitePages::Tree& tree = trees.emplace_back();
        if (rootsKnown)
            tree = pages.TableTree(table.root);
        tree.sound = rootsKnown && tree.sound && HoldsOnlyItsOwn(pages, tree, table.shape);
    }

    const std::set<std::uint32_t> free = pages.FreePages();
    for (std::uint32_t page = 1; page <= pages.Pages(); ++page) {
        const std::vector<StoredRow> found = free.contains(page) ? std::vector<StoredRow>() : pages.LeafRows(page);
        std::vector<std::size_t> fitting;
        for (std::size_t table = 0; table < tables.size() && !found.empty(); ++table)
            if (std::all_of(found.begin(), found.end(),
                            [&](const StoredRow& row) { return tables[table].shape.Fits(row); }))
                fitting.push_back(table);
        if (OwnerOf(page, fitting, trees) != wantedAt)
            continue;
        const SqlitePages::Tree& tree = trees[wantedAt];
        const Copy copy = tree.sound && tree.pages.contains(page) ? Copy::kInTree
                          : pages.FromLog(page)                   ? Copy::kOnLogPage
                                                                  : Copy::kOnFilePage;
        for (const StoredRow& row : found)
            rows.Keep({copy, row.rowid, own->shape.Pick(row, columns)});
    }
    return trees[wantedAt].sound;
}

} // namespace engine::salvage
