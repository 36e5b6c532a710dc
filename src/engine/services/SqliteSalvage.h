#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Copies every row of `table` that can still be read in the damaged SQLite file `damaged` into the table of the
/// same name in the file `fresh`, which must already hold that table with the columns it wants.
///
/// The rows are read straight from the table, in rowid order and never through an index, and whatever cannot be read
/// (a damaged page, a run of them, a damaged record) is skipped, the rows after it still copied. A view, or a table
/// without rowids, is read in its own order as far as it reads. Columns are matched by name: one that the damaged
/// table lacks takes its default, and one that only the damaged table has is left behind. A row that `fresh` refuses
/// is left out, and a later row of the same key replaces an earlier one, so that of duplicates the newest stays.
/// The damaged file and its write-ahead log are left as they are.
///
/// Gives the number of rows that `fresh` gained: 0 when nothing could be read or `fresh` cannot be written.
int SalvageTable(const std::filesystem::path& damaged, const std::filesystem::path& fresh, std::string_view table);

} // namespace engine
