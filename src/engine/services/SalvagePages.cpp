#include "engine/services/SalvagePages.h"

#include "engine/services/Sqlite.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace engine::salvage {

using sqlite::Prepare;
using sqlite::Quoted;
using sqlite::Statement;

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
                                          sqlite3_column_int(query.get(), 4) == 1});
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

bool RootsStillHold(const SqlitePages& pages, const std::vector<Table>& tables)
{
    std::set<std::uint32_t> reached;
    for (const Table& table : tables) {
        if (table.root == 1)
            continue;
        const SqlitePages::Tree tree = pages.TableTree(table.root);
        if (tree.lost)
            return false;
        for (const std::uint32_t page : tree.pages) {
            const std::vector<StoredRow> found = pages.LeafRows(page);
            if (!reached.insert(page).second ||
                !std::all_of(found.begin(), found.end(),
                             [&table](const StoredRow& row) { return table.shape.Fits(row); }))
                return false;
        }
    }
    return true;
}

void ReadCutOffPages(const SqlitePages& pages, const std::vector<Table>& tables, bool rootsKnown,
                     std::string_view wanted, const std::vector<std::string>& columns, Rows& rows)
{
    std::set<std::uint32_t> reached = pages.FreePages();
    // Without the schema, SQLite read nothing: where the fresh file's roots hold, the table's own tree is read here.
    const bool rootsFound = !rootsKnown && RootsStillHold(pages, tables);
    rootsKnown = rootsKnown || rootsFound;
    std::vector<const Shape*> mayOwn;
    for (const Table& table : tables) {
        SqlitePages::Tree tree;
        if (rootsKnown)
            tree = pages.TableTree(table.root);
        reached.merge(tree.pages);
        if (!rootsKnown || tree.lost)
            mayOwn.push_back(&table.shape);
    }
    const auto own = std::find_if(mayOwn.begin(), mayOwn.end(), [wanted](const Shape* shape) {
        return sqlite3_stricmp(shape->table.c_str(), std::string(wanted).c_str()) == 0;
    });
    if (rootsFound) {
        const auto table = std::find_if(tables.begin(), tables.end(), [wanted](const Table& table) {
            return sqlite3_stricmp(table.shape.table.c_str(), std::string(wanted).c_str()) == 0;
        });
        for (const std::uint32_t page :
             table == tables.end() ? std::set<std::uint32_t>() : pages.TableTree(table->root).pages)
            for (const StoredRow& row : pages.LeafRows(page))
                rows.try_emplace(row.rowid, table->shape.Pick(row, columns));
    }
    if (own == mayOwn.end())
        return;

    for (std::uint32_t page = 1; page <= pages.Pages(); ++page) {
        if (reached.contains(page))
            continue;
        const std::vector<StoredRow> found = pages.LeafRows(page);
        const auto fitsAll = [&found](const Shape* shape) {
            return std::all_of(found.begin(), found.end(), [shape](const StoredRow& row) { return shape->Fits(row); });
        };
        if (found.empty() || !fitsAll(*own) || std::count_if(mayOwn.begin(), mayOwn.end(), fitsAll) != 1)
            continue;
        for (const StoredRow& row : found)
            rows.try_emplace(row.rowid, (*own)->Pick(row, columns));
    }
}

} // namespace engine::salvage
