#include "engine/services/Sqlite.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

namespace engine::sqlite {

Statement Prepare(sqlite3* database, std::string_view sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return Statement(statement);
}

int Execute(sqlite3* database, const char* sql)
{
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string Quoted(std::string_view name)
{
    std::string quoted = "\"";
    for (const char letter : name) {
        quoted += letter;
        if (letter == '"')
            quoted += letter;
    }
    return quoted + '"';
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

int BindText(sqlite3_stmt* statement, int parameter, std::string_view text)
{
    return sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

namespace {

/// A copy that is on the disk before the original loses its name.
bool CopyWhole(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    std::filesystem::copy_file(from, to, error);
    const int copy = error ? -1 : open(to.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = copy >= 0 && fsync(copy) == 0;
    if (copy >= 0)
        close(copy);
    if (!synced)
        std::filesystem::remove(to, error);
    return synced;
}

} // namespace

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                              const std::filesystem::path& replacement)
{
    namespace fs = std::filesystem;
    std::error_code error;
    std::string aside;
    int number = 0;
    do
        aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (fs::exists(aside, error) || fs::exists(aside + "-wal", error));

    // The second name first, so that a stop on the way leaves the damaged file under one name or both, and never
    // leaves the folder without the file.
    fs::create_hard_link(file, aside, error);
    if (error && !CopyWhole(file, aside))
        return std::nullopt;

    const std::string log = file.string() + "-wal";
    if (fs::file_size(log, error) == 0 && !error)
        fs::remove(log, error);
    else
        fs::rename(log, aside + "-wal", error);
    // A log left beside the replacement would be read into it.
    if (fs::exists(log, error)) {
        fs::remove(aside, error);
        return std::nullopt;
    }
    error.clear();
    fs::rename(replacement, file, error);
    return error ? std::nullopt : std::optional<fs::path>(aside);
}

} // namespace engine::sqlite
