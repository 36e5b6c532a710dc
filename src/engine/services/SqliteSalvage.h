#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string_view>

namespace engine {

/// What a salvage gave.
struct Salvaged {
    /// The rows that the fresh file gained.
    int rows = 0;
    /// SQLITE_OK, or what kept the fresh file from taking the rows (SQLITE_FULL on a full disk); it gained none then.
    int status = SQLITE_OK;
};

/// Copies every row of `table` that can still be read in the damaged SQLite file `damaged` into the table of the
/// same name in the file `fresh`, which must already hold that table with the columns it wants.
///
/// The rows are read straight from the table, in rowid order and never through an index, and whatever cannot be read
/// (a damaged page, a run of them, a damaged record) is skipped, the rows after it still copied. A view, or a table
/// without rowids, is read in its own order as far as it reads. Columns are matched by name: one that the damaged
/// table lacks takes its default, and one that only the damaged table has is left behind. A row that `fresh` refuses
/// is left out for what it holds, and a later row of the same key replaces an earlier one, so that of duplicates the
/// newest stays. The damaged file and its write-ahead log are left as they are.
///
/// Nothing that reads gives 0 rows and SQLITE_OK. Where `fresh` itself cannot be written, its own status says why,
/// and every row is left out: all of them are written in one transaction, or none.
Salvaged SalvageTable(const std::filesystem::path& damaged, const std::filesystem::path& fresh, std::string_view table);

} // namespace engine
