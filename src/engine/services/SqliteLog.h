#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace engine::records {

/// Puts the newest committed copy of each page that the write-ahead log holds over the file's. As SQLite reads the
/// log, it ends at the first frame whose salts are not the log's own or whose checksum fails, and the frames after
/// its last commit are left out. Gives the log's page size, or 0 when the log gives no commit, and adds the pages that
/// it put over the file's to `logged`.
int PutLogOver(std::string& bytes, std::string_view log, std::set<std::uint32_t>& logged);

} // namespace engine::records
