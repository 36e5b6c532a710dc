#pragma once

#include "engine/services/Files.h"
#include "engine/store/Sqlite.h"
#include "engine/store/SqliteOwnLog.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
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
/// wrote is then only in the log. As the game does, a log over a file that has an id begins with the file's first page,
/// unless `beginsOwnLog` is false: then `sql` follows whatever the log holds, as an earlier version's run wrote it.
inline void WriteOnlyToTheLog(const std::filesystem::path& file, const std::string& sql, bool beginsOwnLog = true)
{
    const bool hasId = Query(file, "PRAGMA application_id") != std::vector<std::string>{"0"};
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    const engine::sqlite::Database database(handle);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    engine::sqlite::Execute(handle, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL");
    if (hasId && beginsOwnLog)
        engine::sqlite::BeginOwnLog(handle);
    engine::sqlite::Execute(handle, sql.c_str());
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

/// The two ways that a UTF-16 file loses its header's word for its encoding together with its schema, while the
/// other pages stay whole: its first page overwritten, or its bytes from the encoding to the schema's end zeroed.
struct LostEncoding {
    const char* what;
    bool wholePage;
};
inline constexpr LostEncoding kLostEncodings[] = {{"its first page", true}, {"bytes 38 to 527", false}};

inline void LoseTheEncoding(const std::filesystem::path& file, const LostEncoding& loss)
{
    constexpr std::size_t kEncodingAt = 38, kSchemaEnd = 528;
    if (loss.wholePage) {
        DamagePage(file, 1);
        return;
    }
    std::string bytes = *engine::ReadFile(file);
    bytes.replace(kEncodingAt, kSchemaEnd - kEncodingAt, kSchemaEnd - kEncodingAt, '\0');
    engine::WriteFile(file, bytes);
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

/// Where the schema on a file's first page holds what it says of each table and index: the SQL text that made it, and
/// the byte of its root page's number, which must take one byte.
struct SchemaBytes {
    struct Text {
        std::size_t at = 0, length = 0;
    };
    std::vector<Text> texts;
    std::vector<std::size_t> roots;
};
inline SchemaBytes SchemaBytesOf(const std::filesystem::path& file)
{
    const std::string page = engine::ReadFile(file)->substr(0, 4096);
    SchemaBytes bytes;
    // An entry's record holds its kind, name and table, then its root page and its SQL text, one after the other.
    for (const std::string& entry : Query(file, "SELECT type || name || tbl_name || '|' || rootpage || '|' || "
                                                "coalesce(sql, '') FROM sqlite_schema")) {
        const std::size_t first = entry.find('|'), second = entry.find('|', first + 1);
        const std::string names = entry.substr(0, first), sql = entry.substr(second + 1);
        const std::size_t at = page.find(names);
        if (at == std::string::npos || page.find(names, at + 1) != std::string::npos ||
            std::stoi(entry.substr(first + 1, second - first - 1)) > 127)
            throw std::runtime_error("the schema's entry " + names + " is not where it was looked for");
        bytes.roots.push_back(at + names.size());
        if (!sql.empty()) {
            if (page.compare(at + names.size() + 1, sql.size(), sql) != 0)
                throw std::runtime_error("the SQL text of " + names + " is not where it was looked for");
            bytes.texts.push_back({at + names.size() + 1, sql.size()});
        }
    }
    return bytes;
}

/// A file's bytes with one thing of what its schema says of itself damaged.
struct SchemaDamage {
    std::string what;
    std::string bytes;
};
/// `seeds` runs of random bytes within the first page of the file `saved`, where its header and its schema stand, as a
/// failing disk or a stray write leaves them.
inline std::vector<SchemaDamage> RandomRunsOnTheSchemasPage(const std::string& saved, unsigned seeds)
{
    constexpr std::size_t kPage = 4096;
    std::vector<SchemaDamage> damages;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        std::mt19937 random(seed);
        std::string bytes = saved;
        const unsigned runs = 1 + random() % 4;
        for (unsigned run = 0; run < runs; ++run) {
            const std::size_t length = 1 + random() % 256;
            const std::size_t at = random() % (kPage - length + 1);
            for (std::size_t byte = 0; byte < length; ++byte)
                bytes[at + byte] = static_cast<char>(random());
        }
        damages.push_back({"random runs on the schema's page, seed " + std::to_string(seed), std::move(bytes)});
    }
    return damages;
}

/// Every byte of each SQL text of the schema changed in four ways (to another letter or sign, in its case, to a letter
/// of a name, and to a comma between columns), each root page's number set to every page of the file and some beyond
/// it, and `seeds` runs of random bytes within the schema's page, as a failing disk or a stray write leaves them.
inline std::vector<SchemaDamage> SchemaDamages(const std::filesystem::path& file, unsigned seeds)
{
    constexpr std::size_t kPage = 4096;
    const std::string saved = *engine::ReadFile(file);
    const SchemaBytes schema = SchemaBytesOf(file);
    std::vector<SchemaDamage> damages;
    const auto damaged = [&](std::string what, std::size_t at, char byte) {
        std::string bytes = saved;
        bytes[at] = byte;
        damages.push_back({std::move(what), std::move(bytes)});
    };
    for (const SchemaBytes::Text& text : schema.texts)
        for (std::size_t at = text.at; at < text.at + text.length; ++at)
            for (const char byte : {static_cast<char>(saved[at] ^ 0x01), static_cast<char>(saved[at] ^ 0x20), '_', ','})
                if (byte != saved[at])
                    damaged("byte " + std::to_string(at - text.at) + " of \"" + saved.substr(text.at, text.length) +
                                "\" as " + std::to_string(static_cast<unsigned char>(byte)),
                            at, byte);
    const auto pages = static_cast<int>(saved.size() / kPage);
    for (const std::size_t at : schema.roots) {
        std::vector<int> roots{0x7f, 0x80, 0xff};
        for (int page = 0; page <= pages + 1; ++page)
            roots.push_back(page);
        for (const int root : roots)
            if (static_cast<char>(root) != saved[at])
                damaged("the root page " + std::to_string(static_cast<unsigned char>(saved[at])) + " as " +
                            std::to_string(root),
                        at, static_cast<char>(root));
    }
    for (SchemaDamage& damage : RandomRunsOnTheSchemasPage(saved, seeds))
        damages.push_back(std::move(damage));
    return damages;
}

/// Writes over the head of the first cell of the file's schema what a stray write once left there: the size of a
/// payload longer than SQLite reads, for which it calls the file too big to read rather than damaged.
inline void MakeTheSchemaTooBigToRead(const std::filesystem::path& file)
{
    constexpr std::size_t kFirstCellPointer = 108;
    std::string bytes = *engine::ReadFile(file);
    const std::size_t cell = static_cast<std::size_t>(static_cast<unsigned char>(bytes[kFirstCellPointer])) << 8 |
                             static_cast<unsigned char>(bytes[kFirstCellPointer + 1]);
    bytes.replace(cell, 13, std::string_view("\x80\xcb\xb8\xac\xa8\x77\x3d\x44\x39\xa8\xb3\xf5\xe5", 13));
    engine::WriteFile(file, bytes);
}
