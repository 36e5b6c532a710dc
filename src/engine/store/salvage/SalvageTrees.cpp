#include "engine/store/salvage/SalvageTrees.h"

#include "engine/store/Sqlite.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace engine::salvage {

using sqlite::Prepare;
using sqlite::Statement;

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
