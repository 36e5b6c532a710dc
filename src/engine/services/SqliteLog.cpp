#include "engine/services/SqliteLog.h"

#include "engine/services/SqliteRecords.h"

#include <algorithm>
#include <map>

namespace engine::records {
namespace {

/// The write-ahead log's own checksum: pairs of 32-bit words, in the byte order that the log's first word names, each
/// summed into a running pair that goes on from frame to frame.
class LogChecksum {
public:
    explicit LogChecksum(bool bigEndian) : m_bBigEndian(bigEndian) {}

    /// `bytes` is a whole number of word pairs.
    void Add(std::string_view bytes)
    {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            m_first += Word(bytes, at) + m_second;
            m_second += Word(bytes, at + 4) + m_first;
        }
    }

    bool Matches(std::string_view bytes, std::size_t at) const
    {
        return Number(bytes, at) == m_first && Number(bytes, at + 4) == m_second;
    }

private:
    std::uint32_t Word(std::string_view bytes, std::size_t at) const
    {
        if (m_bBigEndian)
            return Number(bytes, at);
        std::uint32_t word = 0;
        for (std::size_t byte = 4; byte-- > 0;)
            word = word << 8 | static_cast<unsigned char>(bytes[at + byte]);
        return word;
    }

    bool m_bBigEndian;
    std::uint32_t m_first = 0;
    std::uint32_t m_second = 0;
};

} // namespace

int PutLogOver(std::string& bytes, std::string_view log, std::set<std::uint32_t>& logged)
{
    constexpr std::size_t kLogHeader = 32, kFrameHeader = 24, kSalts = 16, kHeaderSum = 24;
    constexpr std::size_t kFramePage = 0, kCommitPages = 4, kFrameSalts = 8, kFrameSum = 16;
    constexpr std::uint32_t kLogMagic = 0x377f0682, kLogVersion = 3007000;
    if (log.size() < kLogHeader || (Number(log, 0) & ~1U) != kLogMagic || Number(log, 4) != kLogVersion)
        return 0;
    const std::uint32_t size = Number(log, 8);
    LogChecksum sum((Number(log, 0) & 1U) != 0);
    sum.Add(log.substr(0, kHeaderSum));
    if (!IsPageSize(static_cast<int>(size)) || !sum.Matches(log, kHeaderSum))
        return 0;

    // Each page's newest frame, first of those that are not yet committed.
    std::map<std::uint32_t, std::size_t> committed, pending;
    std::uint32_t pages = 0, highest = 0;
    for (std::size_t at = kLogHeader; log.size() - at >= kFrameHeader + size; at += kFrameHeader + size) {
        const std::uint32_t page = Number(log, at + kFramePage);
        sum.Add(log.substr(at, kFrameSalts));
        sum.Add(log.substr(at + kFrameHeader, size));
        if (page == 0 || log.substr(at + kFrameSalts, 8) != log.substr(kSalts, 8) || !sum.Matches(log, at + kFrameSum))
            break;
        pending[page] = at + kFrameHeader;
        if (const std::uint32_t commit = Number(log, at + kCommitPages); commit != 0) {
            for (const auto& [number, frame] : pending)
                committed[number] = frame;
            pending.clear();
            pages = commit;
            highest = std::max(highest, committed.rbegin()->first);
        }
    }
    if (pages == 0)
        return 0;
    // The commit gives the file's length in pages. Pages past the file's end that no frame holds read as blank, and
    // hold nothing; a length beyond the file's pages and the log's frames together can only be damage, and is not
    // taken.
    const std::size_t had = (bytes.size() + size - 1) / size;
    const std::size_t most = had + log.size() / size;
    bytes.resize(std::size_t{size} * std::min({std::size_t{pages}, std::max<std::size_t>(had, highest), most}));
    for (const auto& [page, frame] : committed)
        if (std::size_t{page} * size <= bytes.size()) {
            bytes.replace(std::size_t{page - 1} * size, size, log.substr(frame, size));
            logged.insert(page);
        }
    return static_cast<int>(size);
}

} // namespace engine::records
