#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value as a record of the file holds it.
struct StoredValue {
    /// SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB.
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0;
    /// A text's bytes, in `encoding`, or a blob's.
    std::string bytes;
    int encoding = SQLITE_UTF8;
};

/// A row of a table, its values in the order of the table's columns.
struct StoredRow {
    std::int64_t rowid = 0;
    std::vector<StoredValue> values;
};

/// A SQLite file read page by page on its own, for what SQLite no longer reads of it: the damage may have left
/// its first page, its schema or the upper pages of a table unreadable, while whole rows still stand on the pages
/// below. Each offset, length and page number comes from the file and is checked before it is used, so any bytes at
/// all read as some pages, or none.
class SqlitePages {
public:
    /// `bytes` is the whole file, and `log` its write-ahead log, whose committed pages stand over the file's.
    explicit SqlitePages(std::string bytes, std::string_view log = {});
    /// The file with its log beside it; none when the file cannot be read.
    static std::optional<SqlitePages> Read(const std::filesystem::path& file);

    /// 0 when neither the header nor the pages tell it.
    int PageSize() const { return m_nPageSize; }
    std::uint32_t Pages() const { return m_nPages; }

    /// The pages of a table's tree from `root` down, the unreadable ones with them.
    struct Tree {
        std::set<std::uint32_t> pages;
        /// Whether a page that could not be read may have had more of the tree below it, so that pages which no
        /// tree reaches may be this one's.
        bool lost = false;
    };
    Tree TableTree(std::uint32_t root) const;
    /// The pages that the file's list of free pages names, as far as it reads.
    std::set<std::uint32_t> FreePages() const;
    /// The rows of the cells that read whole on a table's leaf page; none when it is no such page.
    std::vector<StoredRow> LeafRows(std::uint32_t page) const;

private:
    struct Header;
    std::optional<Header> HeaderOf(std::uint32_t page) const;
    std::string_view Page(std::uint32_t page) const;
    std::optional<StoredRow> LeafCell(std::string_view page, std::size_t at) const;
    std::optional<std::string> Payload(std::string_view page, std::size_t at, std::uint64_t size) const;
    /// The number of readable cells that the file's pages would show if they were `size` bytes long.
    std::size_t CellsAtSize(int size);
    void UseSize(int size, int reserved);

    std::string m_bytes;
    int m_nPageSize = 0;
    int m_nUsable = 0;
    std::uint32_t m_nPages = 0;
    int m_nEncoding = SQLITE_UTF8;
    bool m_bHeaderReads = false;
};

} // namespace engine
