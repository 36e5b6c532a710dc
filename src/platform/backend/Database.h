#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace backend {

/// A small SQLite file, spoken to in statements with bound values. Every failure throws std::runtime_error.
class Database {
public:
    using Value = std::variant<int, std::string>;
    /// The columns of one result row; the tables here hold integers only where they are read.
    using Row = std::vector<int>;

    /// An empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});
    /// Runs `work` as one transaction, which an exception undoes.
    void Transact(const std::function<void()>& work);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace backend
