#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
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

} // namespace engine

/// The numbers, varints and records of a SQLite file and of its write-ahead log, read from their bytes alone.
namespace engine::records {

/// Every SQLite file begins so, and its header comes first on its first page, before that page's own.
inline constexpr std::string_view kFileMagic("SQLite format 3\0", 16);
inline constexpr std::size_t kFileHeader = 100;

inline constexpr int kSmallestPage = 512;
inline constexpr int kLargestPage = 65536;

/// A power of two from the smallest page to the largest.
bool IsPageSize(int size);

/// Big-endian unsigned numbers of `length`, four and two bytes at `at`. The caller has checked that the bytes are
/// there.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length);
std::uint32_t Number(std::string_view bytes, std::size_t at);
std::size_t Short(std::string_view bytes, std::size_t at);
/// One to nine bytes, seven bits from each but the ninth, which gives all eight. None when it runs past `end`.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at, std::size_t end);
/// The order of values in an index: nulls, then numbers, then texts and then blobs, each byte by byte.
int Compare(const StoredValue& one, const StoredValue& other);
/// Whether the entry `next` comes after `last` in an index, whose entries all differ, if only by their rowids.
bool Rises(const std::vector<StoredValue>& last, const std::vector<StoredValue>& next);
/// The values of a record: a header of serial types and then their values, which must fill it to the byte. None when
/// it does not read so.
std::optional<std::vector<StoredValue>> Record(std::string_view payload, int encoding);

} // namespace engine::records
