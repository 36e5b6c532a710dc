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

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file)
{
    std::error_code error;
    std::string aside;
    int number = 0;
    do
        aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (std::filesystem::exists(aside, error));

    std::filesystem::rename(file.string() + "-wal", aside + "-wal", error);
    std::filesystem::rename(file, aside, error);
    return error ? std::nullopt : std::optional<std::filesystem::path>(aside);
}

} // namespace engine::sqlite
