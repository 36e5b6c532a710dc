#pragma once

#include "engine/store/SqliteRecords.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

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

    /// Whether the header on the file's first page, as the log's newest committed copy of that page gives it, holds a
    /// value for which SQLite will not read and write the file: none of a SQLite file at all, a newer version's, a page
    /// size or count of reserved bytes that no file has, other payload fractions, or a newer schema format. A file too
    /// short for a header has none to refuse.
    static bool HeaderRefused(std::string bytes, std::string_view log);
    /// The same for the file with its log beside it; false when the file cannot be read.
    static bool HeaderRefused(const std::filesystem::path& file);

    /// 0 when neither the header nor the pages tell it.
    int PageSize() const { return m_nPageSize; }
    std::uint32_t Pages() const { return m_nPages; }

    /// The pages of a table's tree from `root` down, the unreadable ones with them.
    struct Tree {
        std::set<std::uint32_t> pages;
        /// Whether every page of it reads whole, as a page of a table's tree, reached once, with its leaves at one
        /// depth and their rowids in the order that the pages above them give.
        bool sound = true;
    };
    Tree TableTree(std::uint32_t root) const;
    /// The entries of an index's tree from `root` down, in the order in which the tree holds them, each the record of
    /// its indexed values and then its rowid.
    struct Index {
        std::vector<std::vector<StoredValue>> entries;
        /// The pages that it reaches, the unreadable ones with them.
        std::set<std::uint32_t> pages;
        /// Whether every page of it reads whole, as a page of an index's tree, reached once, with its leaves at one
        /// depth and its entries rising, as values compare where text compares byte by byte.
        bool sound = true;
    };
    Index IndexTree(std::uint32_t root) const;
    /// The pages that the file's list of free pages names; none where the list does not read whole.
    std::set<std::uint32_t> FreePages() const;
    /// Whether the page is the write-ahead log's copy, newer than the file's.
    bool FromLog(std::uint32_t page) const;
    /// The rows of the cells that read whole on a table's leaf page; none when it is no such page.
    std::vector<StoredRow> LeafRows(std::uint32_t page) const;

private:
    struct Header;
    std::optional<Header> HeaderOf(std::uint32_t page) const;
    std::string_view Page(std::uint32_t page) const;
    std::optional<StoredRow> LeafCell(std::string_view page, std::size_t at) const;
    /// The page number and key of an interior page's cell; none when it does not read.
    std::optional<std::pair<std::uint32_t, std::int64_t>> Child(std::string_view page, const Header& header,
                                                                std::size_t cell) const;
    /// An index's cells keep less of their payloads on their own pages than a table's leaves do.
    std::optional<std::string> Payload(std::string_view page, std::size_t at, std::uint64_t size,
                                       bool index = false) const;
    /// The record of an index's cell at `at`, past the child's page number on an interior page.
    std::optional<std::vector<StoredValue>> IndexCell(std::string_view page, std::size_t at) const;
    /// The number of readable cells that the file's pages would show if they were `size` bytes long and kept
    /// `reserved` bytes at their ends.
    std::size_t CellsAt(int size, int reserved);
    void UseSize(int size, int reserved);
    /// The encoding in which the schema's rows read, `stated` where they read in that one as often as in any; none
    /// where they read in none.
    std::optional<int> SchemaEncoding(std::optional<int> stated) const;
    /// The encoding in which the text on all the file's table leaves together reads best, as text of the game's:
    /// `stated` where it reads as well as any, and where no text reads, `stated` or else UTF-8.
    int LeavesEncoding(std::optional<int> stated) const;

    std::string m_bytes;
    std::set<std::uint32_t> m_logged;
    int m_nPageSize = 0;
    int m_nUsable = 0;
    std::uint32_t m_nPages = 0;
    int m_nEncoding = SQLITE_UTF8;
    bool m_bHeaderReads = false;
};

} // namespace engine
