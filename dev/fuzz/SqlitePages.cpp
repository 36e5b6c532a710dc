// The input is a damaged SQLite file and its damaged write-ahead log, read page by page as the salvage of a damaged
// save reads them. It begins with the file's length in four bytes, the log following the file; where the length's
// top bit is set, the log's salts and checksums are made right first, so that damage within its frames is read too.
#include "engine/store/SqlitePages.h"
#include "fuzz/Fuzzing.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr std::size_t kLogHeader = 32, kFrameHeader = 24;

std::uint32_t Word(const std::string& bytes, std::size_t at, bool bigEndian)
{
    std::uint32_t word = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        word |= std::uint32_t{static_cast<unsigned char>(bytes[at + byte])} << (bigEndian ? 24 - 8 * byte : 8 * byte);
    return word;
}

void PutWord(std::string& bytes, std::size_t at, std::uint32_t word)
{
    for (std::size_t byte = 0; byte < 4; ++byte)
        bytes[at + byte] = static_cast<char>(word >> (24 - 8 * byte));
}

/// Gives every frame of the log the log's salts and the checksums that its bytes make, as a log that SQLite wrote.
void Seal(std::string& log)
{
    if (log.size() < kLogHeader)
        return;
    const bool bigEndian = (Word(log, 0, true) & 1U) != 0;
    std::uint32_t first = 0, second = 0;
    const auto add = [&](std::size_t from, std::size_t length) {
        for (std::size_t at = from; at + 8 <= from + length; at += 8) {
            first += Word(log, at, bigEndian) + second;
            second += Word(log, at + 4, bigEndian) + first;
        }
    };
    const auto seal = [&](std::size_t at) {
        PutWord(log, at, first);
        PutWord(log, at + 4, second);
    };
    add(0, 24);
    seal(24);
    const std::uint32_t size = Word(log, 8, true);
    if (size < 512 || size > 65536)
        return;
    for (std::size_t at = kLogHeader; log.size() - at >= kFrameHeader + size; at += kFrameHeader + size) {
        log.replace(at + 8, 8, log, 16, 8);
        add(at, 8);
        add(at + kFrameHeader, size);
        seal(at + 16);
    }
}

} // namespace

void Fuzz(std::string_view input)
{
    if (input.size() < 4)
        return;
    const std::uint32_t stated = Word(std::string(input.substr(0, 4)), 0, true);
    input.remove_prefix(4);
    const std::size_t length = std::min<std::size_t>(stated & 0x7fffffffU, input.size());
    std::string log(input.substr(length));
    if ((stated & 0x80000000U) != 0)
        Seal(log);

    engine::SqlitePages::HeaderRefused(std::string(input.substr(0, length)), log);
    const engine::SqlitePages pages{std::string(input.substr(0, length)), log};
    pages.FreePages();
    for (std::uint32_t page = 1; page <= pages.Pages(); ++page) {
        pages.TableTree(page);
        pages.IndexTree(page);
        pages.LeafRows(page);
    }
}
