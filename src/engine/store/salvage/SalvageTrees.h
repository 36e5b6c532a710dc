#pragma once

#include "engine/store/salvage/SalvagePages.h"

#include <string_view>
#include <vector>

/// Which tree and which page of a damaged file is whose: what the schema says of where each table begins is weighed
/// against what the pages, the indexes and the rows' own shapes and kinds show.
namespace engine::salvage {

/// The tables whose rows the pages of a file may hold, its schema first, each with where its tree begins as far as
/// the evidence tells: those of the file's schema as `database` reads it, and those of the game, `own`, as the game's
/// statements made them in a fresh file. `database` is null where the file's schema does not read.
///
/// What the schema says of a table's root is evidence only where it names that page for nothing else, the page is not
/// free, and it begins a tree that reads soundly with rows of the table's shape alone and shares no page with another
/// such tree, and holds no row that the table's sound index over its key, as `RowidsByKey` reads it, does not name
/// while that of another table of the row's shape does. Such an index is evidence only where the schema gives its name
/// once and each of its entries is of the kinds that the game writes in its table: rows of the game's kinds that fit
/// one of its tables alone tell their table before any index's word and over the schema's. Where only an index and a
/// table's root are left and they disagree, each explains the pages by one damage, a swap of the tables' roots or of
/// their indexes', and nothing decides: the table is `disputed`, and neither its tree nor its index gives it a row.
/// Where a sound tree of the table's rows alone, from a page that the schema names for nothing, reaches that root and
/// no other tree's page, damage moved the root down the table's own tree, which begins on that page. A table of the
/// game's whose root the schema does not so give begins where it begins in the fresh file, where that page holds as
/// well, once the file shows that it was made as the fresh one was: each tree that the rows decide, rows that fit
/// that table alone of the game's, begins where it begins in the fresh file, and then a root that the schema gives
/// where the rows decide nothing, as an empty leaf or rows of a shape that two of the game's tables share, yields to
/// the fresh file's; or where the rows decide no tree, each root that the schema gives of the game's tables is the one
/// in the fresh file, or where it gives none, every one of the game's tables reads soundly from its root in the fresh
/// file with no page shared, as it does when the same statements in the same order made both.
std::vector<Table> TablesOfFile(sqlite3* database, const SqlitePages& pages, const std::vector<Table>& own);

/// Adds the rows of `wanted` that stand on the file's own pages, each page read for itself: every page that reads as
/// a leaf of a table, and is not on the list of free ones, which hold only what was deleted. Damage to a pointer of a
/// tree, or to the schema that tells where each begins, can leave a tree that reads well and still misses a leaf, so
/// the trees only tell apart the tables whose rows have one shape, and which copy of a row is the newest. A page is
/// the table's when its rows have the table's shape and no other table's; else when the table's tree is the only one
/// of those tables' that reaches it; else when the table is the only one of them whose tree does not read soundly, or
/// is not known, since a sound tree reaches every page of its own.
/// Gives whether SQLite reads the table from its own tree: from where the schema says it begins, a tree that reads
/// soundly with leaves of its rows alone.
bool ReadEveryPage(const SqlitePages& pages, const std::vector<Table>& tables, std::string_view wanted,
                   const ColumnsInFile& columns, Rows& rows);

} // namespace engine::salvage
