#include "engine/services/Sqlite.h"

#include <fmt/format.h>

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

    // A second name first, so that a stop on the way leaves the damaged file under one name or the other.
    const bool replaces = !replacement.empty();
    if (replaces)
        fs::create_hard_link(file, aside, error);
    const bool linked = replaces && !error;

    const std::string log = file.string() + "-wal";
    if (fs::file_size(log, error) == 0 && !error)
        fs::remove(log, error);
    else
        fs::rename(log, aside + "-wal", error);
    // A log left beside the replacement would be read into it.
    if (replaces && fs::exists(log, error)) {
        if (linked)
            fs::remove(aside, error);
        return std::nullopt;
    }

    error.clear();
    if (!linked)
        fs::rename(file, aside, error);
    if (!error && replaces)
        fs::rename(replacement, file, error);
    return error ? std::nullopt : std::optional<fs::path>(aside);
}

} // namespace engine::sqlite
