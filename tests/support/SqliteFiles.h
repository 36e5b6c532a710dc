#pragma once

#include "engine/services/Sqlite.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

/// Runs `sql` on the file and gives the rows of its last statement, their columns joined by "|".
inline std::vector<std::string> Query(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    const engine::sqlite::Database database(handle);
    std::vector<std::string> rows;
    const auto collect = [](void* out, int count, char** values, char**) {
        std::string row;
        for (int column = 0; column < count; ++column)
            row += (column ? "|" : "") + std::string(values[column] ? values[column] : "NULL");
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(handle, sql.c_str(), collect, &rows, &error) != SQLITE_OK) {
        rows = {std::string("error: ") + (error ? error : "")};
        sqlite3_free(error);
    }
    return rows;
}

/// Runs `sql` on the file in write-ahead mode and closes it without folding the log, as a kill leaves it: what `sql`
/// wrote is then only in the log.
inline void WriteOnlyToTheLog(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    const engine::sqlite::Database database(handle);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    engine::sqlite::Execute(handle, ("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;" + sql).c_str());
}

/// Random bytes over one page, as a failing disk or a stray write leaves it.
inline void DamagePage(const std::filesystem::path& file, int page, int pageSize = 4096)
{
    std::mt19937 random(page);
    std::string bytes(static_cast<std::size_t>(pageSize), '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(std::streamoff{page - 1} * pageSize);
    stream.write(bytes.data(), pageSize);
}

/// A value in the header of a file's first page for which SQLite will not read and write the file as it is, or will
/// read its pages otherwise than they were written.
struct RefusedHeader {
    const char* field;
    std::size_t at;
    std::string bytes;
};
inline const RefusedHeader kRefusedHeaders[] = {
    {"a newer write version, which SQLite opens only to read", 18, "\x03"},
    {"a newer read version", 19, "\x03"},
    {"a page size that no file has", 16, std::string("\x03\x00", 2)},
    {"a smaller page size", 16, std::string("\x08\x00", 2)},
    {"the largest page size", 16, std::string("\x00\x01", 2)},
    {"reserved bytes that the pages do not keep", 20, "\x20"},
    {"reserved bytes that leave too little room", 20, "\xff"},
    {"the largest fraction of a page for a payload", 21, "\x41"},
    {"the smallest fraction", 22, "\x21"},
    {"the smallest fraction on a leaf", 23, "\x21"},
    {"a newer schema format", 47, "\x05"},
    {"a schema format that no file has", 44, "\xff\xff\xff\xff"},
    {"text in UTF-16, little-endian", 56, std::string("\0\0\0\x02", 4)},
    {"text in UTF-16, big-endian", 56, std::string("\0\0\0\x03", 4)},
    {"a size of one page", 28, std::string("\0\0\0\x01", 4)},
    {"a largest root page, as a file that vacuums itself has", 52, std::string("\0\0\0\x01", 4)},
};
