/*
 * Reads SQLite's numbers and records out of raw bytes and puts the values in index order. Record
 * walks a payload with two cursors, one over the header's serial types and one over the body;
 * BodyLength sizes each value and Decode turns its slice into a StoredValue. The fixed-width
 * readers leave bounds to their caller, while Varint and Record check theirs and answer with none.
 * No state is kept between calls.
 */
#include "engine/store/SqliteRecords.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace engine::records {
namespace {

/// How many bytes of a record's body a value of this serial type takes; none for the two that are never written.
std::optional<std::uint64_t> BodyLength(std::uint64_t type)
{
    // Indexed by serial type. Types 0, 8 and 9 take no bytes, since the type alone gives the
    // value; 10 and 11 lie past this table and below the first blob.
    constexpr std::uint64_t kLengths[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    constexpr std::uint64_t kFirstBlob = 12;
    if (type < std::size(kLengths))
        return kLengths[type];
    if (type < kFirstBlob)
        return std::nullopt;
    // The division drops the bit that tells a text from a blob: 20 is a blob and 21 a text, both
    // of four bytes.
    return (type - kFirstBlob) / 2;
}

StoredValue Decode(std::uint64_t type, std::string_view body, int encoding)
{
    constexpr std::uint64_t kFloat = 7, kZero = 8, kOne = 9, kFirstBlob = 12;
    StoredValue value;
    if (type == 0)
        return value;
    if (type == kZero || type == kOne) {
        value.type = SQLITE_INTEGER;
        value.integer = type == kOne ? 1 : 0;
    } else if (type == kFloat) {
        value.type = SQLITE_FLOAT;
        value.real = std::bit_cast<double>(BigEndian(body, 0, body.size()));
    } else if (type < kFloat) {
        // Two's complement in as few bytes as hold it.
        const auto shift = static_cast<int>(64 - 8 * body.size());
        value.type = SQLITE_INTEGER;
        // Shifting up and back spreads the sign bit: the single byte 0xFF goes up by 56 and comes
        // back as -1, while 0x7F stays 127.
        value.integer = static_cast<std::int64_t>(BigEndian(body, 0, body.size()) << shift) >> shift;
    } else {
        value.type = (type - kFirstBlob) % 2 == 0 ? SQLITE_BLOB : SQLITE_TEXT;
        value.bytes = body;
        value.encoding = encoding;
    }
    return value;
}

} // namespace

bool IsPageSize(int size)
{
    return size >= kSmallestPage && size <= kLargestPage && std::has_single_bit(static_cast<unsigned>(size));
}

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    std::uint64_t value = 0;
    // Where char is signed, a byte of 0x80 or more would without the cast be widened with ones and
    // spoil the higher bytes.
    for (std::size_t byte = 0; byte < length; ++byte)
        value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return value;
}

std::uint32_t Number(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(BigEndian(bytes, at, 4));
}

std::size_t Short(std::string_view bytes, std::size_t at)
{
    return static_cast<std::size_t>(BigEndian(bytes, at, 2));
}

// `at` moves past every byte read, even when the result is none. The bytes 0x81 0x00 give 1 << 7 |
// 0, which is 128.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at, std::size_t end)
{
    constexpr int kLongest = 9;
    std::uint64_t value = 0;
    for (int length = 1; at < end; ++length) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        // The ninth byte has no continuation bit and ends the number whatever its top bit is: 8 *
        // 7 + 8 bits fill all 64.
        if (length == kLongest)
            return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

int Compare(const StoredValue& one, const StoredValue& other)
{
    const auto rank = [](int type) {
        return type == SQLITE_NULL                              ? 0
               : type == SQLITE_INTEGER || type == SQLITE_FLOAT ? 1
               : type == SQLITE_TEXT                            ? 2
                                                                : 3;
    };
    if (rank(one.type) != rank(other.type))
        return rank(one.type) < rank(other.type) ? -1 : 1;
    if (one.type == SQLITE_INTEGER && other.type == SQLITE_INTEGER)
        return one.integer < other.integer ? -1 : one.integer > other.integer ? 1 : 0;
    if (rank(one.type) == 1) {
        const auto number = [](const StoredValue& value) {
            return value.type == SQLITE_INTEGER ? static_cast<long double>(value.integer)
                                                : static_cast<long double>(value.real);
        };
        return number(one) < number(other) ? -1 : number(one) > number(other) ? 1 : 0;
    }
    // Two nulls get here as well and are equal, since Decode leaves their bytes empty.
    const int bytes = one.bytes.compare(other.bytes);
    return bytes < 0 ? -1 : bytes > 0 ? 1 : 0;
}

bool Rises(const std::vector<StoredValue>& last, const std::vector<StoredValue>& next)
{
    for (std::size_t value = 0; value < std::min(last.size(), next.size()); ++value)
        if (const int order = Compare(last[value], next[value]); order != 0)
            return order < 0;
    // {5} comes before {5, 1}, but two equal lists do not rise.
    return last.size() < next.size();
}

std::optional<std::vector<StoredValue>> Record(std::string_view payload, int encoding)
{
    // The bytes 03 01 0F 05 61 have a header of three, its own length included, with the types 1
    // and 15; the body then gives 5 and the text "a".
    std::size_t at = 0;
    const std::optional<std::uint64_t> headerLength = Varint(payload, at, payload.size());
    if (!headerLength || *headerLength < at || *headerLength > payload.size())
        return std::nullopt;
    const auto end = static_cast<std::size_t>(*headerLength);
    std::size_t body = end;
    std::vector<StoredValue> values;
    while (at < end) {
        const std::optional<std::uint64_t> type = Varint(payload, at, end);
        if (!type)
            return std::nullopt;
        const std::optional<std::uint64_t> length = BodyLength(*type);
        // `body` never passes the payload's end, so the subtraction cannot wrap, and a huge length
        // is refused before it is added to anything.
        if (!length || *length > payload.size() - body)
            return std::nullopt;
        values.push_back(Decode(*type, payload.substr(body, *length), encoding));
        body += *length;
    }
    if (body != payload.size())
        return std::nullopt;
    return values;
}

} // namespace engine::records
