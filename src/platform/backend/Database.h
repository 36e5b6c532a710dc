#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {
class CopyLock;
}

namespace backend {

/// A small SQLite file, spoken to in statements with bound values. Every failure throws std::runtime_error.
class Database {
public:
    using Value = std::variant<int, std::string>;
    /// The columns of one result row; the tables here hold integers only where they are read.
    using Row = std::vector<int>;

    struct Table {
        const char* name;
        /// As they stand between the parentheses of CREATE TABLE.
        const char* columns;
        /// The kind of value that the game writes in each column, one letter a column: `i` an integer, `t` text. A
        /// file whose table holds a value of another kind, other than a null, is not as the game made it, and a
        /// salvage tells the table's rows by them; the file itself declares no types, whose affinity would change what
        /// it stores.
        const char* kinds;
    };

    /// Opens the file with these tables, making those that it lacks; an empty path gives a database in memory. A file
    /// that is damaged, or whose tables are not these or hold rows of other kinds than `kinds`, is set aside under a
    /// new name, and a new one begins with every row that can still be read from it. Another copy of the game that
    /// holds the file's folder is waited for a little.
    Database(const std::filesystem::path& file, std::span<const Table> tables);

    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});
    /// Runs `work` as one transaction, which an exception undoes.
    void Transact(const std::function<void()>& work);

private:
    void Open(const std::filesystem::path& file, std::span<const Table> tables);
    /// Folds the log into the file, and where it folded whole, begins it again with the file's id.
    void FoldLog();
    void Check(int result) const;

    /// Keeps other copies of the game away from before the file is first read until it is closed.
    std::shared_ptr<const engine::CopyLock> m_pCopyLock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    /// The log was folded whole, and could not begin again yet.
    bool m_bLogStartDue = false;
    int m_nLogFrames = 0;
};

} // namespace backend
