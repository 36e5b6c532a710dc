#include "platform/backend/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace backend {

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    m_connection.reset(connection);
    Check(result);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const Value& value : values) {
        ++position;
        if (const auto* text = std::get_if<std::string>(&value)) {
            Check(sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()), SQLITE_STATIC));
        } else {
            Check(sqlite3_bind_int(statement, position, std::get<int>(value)));
        }
    }

    std::vector<Row> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(sqlite3_column_int(statement, column));
        }
    }
    Check(result);
    return rows;
}

void Database::Transact(const std::function<void()>& work)
{
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(m_connection.get()));
    }
}

} // namespace backend
