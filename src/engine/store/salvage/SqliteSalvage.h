#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// What a salvage gave.
struct Salvaged {
    /// The rows that the fresh file gained.
    int rows = 0;
    /// SQLITE_OK, or what kept the fresh file from taking the rows (SQLITE_FULL on a full disk); it gained none then.
    int status = SQLITE_OK;
};

/// One of the game's tables, as a salvage fills it.
struct SalvagedTable {
    std::string_view name;
    /// The kind of value that the game writes in each of its columns, one letter a column in their order: `i` an
    /// integer, `t` text, `-` a value of any type. A row of other kinds is none of this table's, and an index entry of
    /// other kinds none of its index's. Empty where the game does not say.
    std::string_view kinds;
};

/// Copies every row of `table` that can still be read in the damaged SQLite file `damaged` into the table of the
/// same name in the file `fresh`, which must already hold that table with the columns it wants.
///
/// The rows are read straight from the table, in rowid order and never through an index, and whatever cannot be read
/// (a damaged page, a run of them, a damaged record) is skipped, the rows after it still copied; SQLite follows a
/// damaged pointer to any page, so what it reads is taken only where the table's tree reads soundly, or where the
/// file's pages cannot be read at all. Every page of the file is also read for itself, whatever tree reaches it: a
/// damaged pointer can hide a leaf behind a tree that reads well, and damage can take the file's first page and schema.
/// The rows that stand whole on a page that reads as a table's leaf, and is not on the list of free pages, are the
/// table's when they have its shape and no other table's, its count of columns and the kind of value that the game
/// writes in each; of tables of one shape, the trees tell whose page it is. Where the schema reads, an index that
/// holds every copied column for every row, as a key over all of the table's columns does, gives the rows that its own
/// pages still hold and that the table's pages no longer give, unless one of its entries is of other kinds. An entry
/// whose rowid a row of the table's own pages still stands under adds nothing: it is a damaged copy of that row.
///
/// What the damaged file says of itself is evidence, not truth: the tables of `fresh` are the game's own. A root page
/// that the damaged schema names is taken only where it names that page for nothing else, and the page begins a tree
/// that reads soundly with rows of the table's shape alone, shares no page with another such tree, and holds no row
/// that the table's sound index over its key leaves out while that of another table of the row's shape names it, and
/// where a larger such tree from a page that the schema names for nothing reaches it, the table begins there; an
/// index's only where the schema gives its name once, its tree reads soundly, shares no page with another index's and
/// holds entries of its table's kinds alone. Where a table's root and such an index disagree, and its rows fit another
/// table of the game's as well, each explains the pages by one damage and nothing decides: none of its pages, nor of
/// its index's entries, is then taken as its. A table of `fresh` that the schema does not so place, or that it lacks,
/// or all of them where it does not read, begins where it begins in `fresh` once the file shows that the same
/// statements made both: each root that the rows decide, a tree of rows that fit that table alone of the game's, is
/// the one in `fresh`, and then a root that the schema gives to a tree that the rows do not decide yields to the one in
/// `fresh` too; or where the rows decide none, each root that the schema gives of the tables of `fresh` is the one in
/// `fresh`, or where it gives none, every tree of the tables of `fresh` reads soundly from its root there, with rows of
/// its own table's shape and no page shared. Two rows are copies of one where they
/// hold one key of the table in `fresh`, or one rowid where that is its key or it has none: damage can give a row
/// another's rowid, and the row that stands whole under it is kept beside it. Only a tree that reads soundly decides
/// between two copies of one key: where an index over the key alone reads soundly on its own pages, the copy of the
/// rowid that it names for the key wins, since damage that gives a row another's key leaves the index as it was.
/// Where none decides, the one on a page that the table's sound tree reaches wins, then one on a page of the
/// write-ahead log, then the later rowid; one on the table's pages wins over an index's. The pages are read with the
/// newest committed copy of each that the file's write-ahead log holds, and with the page size, reserved bytes and text
/// encoding at which they read.
///
/// A view, or a table without rowids, is read in its own order as far as it reads. A record that has the shape of the
/// table in `fresh` is read as its row, column by column, whatever names or types the damaged schema gives the
/// columns; one that has only the shape that the damaged schema gives is read by the names of its columns, where a
/// column whose name is none of those in `fresh` stands for the column of `fresh` in its place, as damage to a name
/// leaves it. A column that the damaged table lacks takes its default, and one that only the damaged table has is
/// left behind. Text is read in the encoding in which the file holds it: as the header says, unless the schema's rows
/// or, where those are lost, the text on all the leaves together read better as the game's in another. A row that lacks
/// any of the key of the table in `fresh`, by which the game finds it, or that `fresh` refuses for what it holds, is
/// left out, and a later rowid of the same key replaces an earlier one, so that of duplicates the newest stays. The
/// damaged file and its write-ahead log are left as they are.
///
/// Nothing that reads gives 0 rows and SQLITE_OK. Where `fresh` itself cannot be written, its own status says why,
/// and every row is left out: all of them are written in one transaction, or none.
///
/// `kinds` gives the kinds of the columns of the tables of `fresh`, as far as the game gives them: of the game's
/// tables, a page whose rows fit one alone by their count of columns and the kinds of their values is that table's,
/// whatever the schema or an index says, and an index whose entries are not of its table's kinds says nothing.
Salvaged SalvageTable(const std::filesystem::path& damaged, const std::filesystem::path& fresh, std::string_view table,
                      std::span<const SalvagedTable> kinds = {});

/// What putting a salvage in a damaged file's place gave.
struct Replaced {
    /// Where the damaged file is kept now; none while it stays in its place.
    std::optional<std::filesystem::path> keptAs;
    /// The rows that the salvage holds.
    int rows = 0;
    /// SQLITE_OK, or why the salvage could not be made whole and opened as the file must open. The damaged file then
    /// stays as and where it is, and nothing of the salvage is left.
    int status = SQLITE_OK;
};

/// Writes every row of `tables`, of the kinds that they give, that can still be read from the damaged `file` into a new
/// file beside it, which `schema` makes, and once that is whole and `opens` opens it as the file itself would be
/// opened, sets the damaged file aside and puts the new one in its place in one step. Until then the damaged file stays
/// where it is, so that a salvage which cannot be finished, on a full disk or at a kill, is begun again at the next
/// opening; one stopped after the damaged log went aside reads the file and its log where they are kept. No `keptAs`
/// with SQLITE_OK says that the damaged file could not be moved.
Replaced ReplaceWithSalvage(const std::filesystem::path& file, const std::string& schema,
                            std::span<const SalvagedTable> tables,
                            const std::function<int(const std::filesystem::path&)>& opens);

} // namespace engine
