#include "engine/store/SqliteLog.h"

#include "engine/store/SqliteRecords.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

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

/// The committed frames of a log, as SQLite reads them.
struct Commits {
    std::uint32_t pageSize = 0;
    /// The file's length in pages, as the last commit gives it.
    std::uint32_t pages = 0;
    /// The highest page that a committed frame holds.
    std::uint32_t highest = 0;
    /// Where the newest committed copy of each page begins in the log.
    std::map<std::uint32_t, std::size_t> newest;
    /// Where each committed copy of the first page begins, oldest first.
    std::vector<std::size_t> firstPages;
};

/// None when the log gives no commit.
std::optional<Commits> CommitsOf(std::string_view log)
{
    constexpr std::size_t kLogHeader = 32, kFrameHeader = 24, kSalts = 16, kHeaderSum = 24;
    constexpr std::size_t kFramePage = 0, kCommitPages = 4, kFrameSalts = 8, kFrameSum = 16;
    constexpr std::uint32_t kLogMagic = 0x377f0682, kLogVersion = 3007000;
    if (log.size() < kLogHeader || (Number(log, 0) & ~1U) != kLogMagic || Number(log, 4) != kLogVersion)
        return std::nullopt;
    const std::uint32_t size = Number(log, 8);
    LogChecksum sum((Number(log, 0) & 1U) != 0);
    sum.Add(log.substr(0, kHeaderSum));
    if (!IsPageSize(static_cast<int>(size)) || !sum.Matches(log, kHeaderSum))
        return std::nullopt;

    Commits commits{.pageSize = size};
    // Each page's newest frame, and the copies of the first page, that are not yet committed.
    std::map<std::uint32_t, std::size_t> pending;
    std::vector<std::size_t> pendingFirst;
    for (std::size_t at = kLogHeader; log.size() - at >= kFrameHeader + size; at += kFrameHeader + size) {
        const std::uint32_t page = Number(log, at + kFramePage);
        sum.Add(log.substr(at, kFrameSalts));
        sum.Add(log.substr(at + kFrameHeader, size));
        if (page == 0 || log.substr(at + kFrameSalts, 8) != log.substr(kSalts, 8) || !sum.Matches(log, at + kFrameSum))
            break;
        pending[page] = at + kFrameHeader;
        if (page == 1)
            pendingFirst.push_back(at + kFrameHeader);
        if (const std::uint32_t commit = Number(log, at + kCommitPages); commit != 0) {
            for (const auto& [number, frame] : pending)
                commits.newest[number] = frame;
            commits.firstPages.insert(commits.firstPages.end(), pendingFirst.begin(), pendingFirst.end());
            pending.clear();
            pendingFirst.clear();
            commits.pages = commit;
            commits.highest = std::max(commits.highest, commits.newest.rbegin()->first);
        }
    }
    if (commits.pages == 0)
        return std::nullopt;
    return commits;
}

bool IsOwn(std::string_view bytes, std::string_view log, const Commits& commits)
{
    constexpr std::size_t kPageSizeAt = 16, kPageCountAt = 28, kIdLength = 4, kChangeCountAt = 24, kWrittenByAt = 92;
    if (bytes.empty())
        return false;
    if (bytes.size() < kFileHeader || !bytes.starts_with(kFileMagic))
        return true;
    const std::size_t size = commits.pageSize;
    // The header gives the largest page as 1, which does not fit in its two bytes.
    const std::size_t statedSize = Short(bytes, kPageSizeAt) == 1 ? kLargestPage : Short(bytes, kPageSizeAt);
    const std::size_t stated = Number(bytes, kPageCountAt);
    if (statedSize == size && stated <= bytes.size() / size && commits.pages < stated)
        return false;

    const std::uint32_t id = Number(bytes, kFileIdAt);
    // Each log of a file with an id begins with a commit of its first page: a log without one is of another file,
    // as an earlier version's crash leaves it.
    if (commits.firstPages.empty())
        return id == 0;
    const auto idOf = [log](std::size_t copy) { return Number(log, copy + kFileIdAt); };
    const auto markOf = [log](std::size_t copy) { return Number(log, copy + kFileMarkAt); };
    const std::uint32_t mark = Number(bytes, kFileMarkAt);
    const std::uint32_t reached = markOf(commits.firstPages.back());
    // The first copy names the state that the log was begun over, which the file keeps until a fold gives it the
    // newest. An earlier version's log carried the count of the file's logs one on, which went round to 0 after its
    // largest, as SQLite's own change counter does.
    const bool follows = markOf(commits.firstPages.front()) == mark || reached == mark || reached == mark + 1;
    if (id != 0)
        return follows && std::all_of(commits.firstPages.begin(), commits.firstPages.end(),
                                      [&](std::size_t copy) { return idOf(copy) == id; });
    if (idOf(commits.firstPages.front()) == 0)
        return true;
    if (bytes.size() < size || !follows)
        return false;
    // Each write of the first page also counts a change in the header, and says which version of SQLite wrote it.
    constexpr std::pair<std::size_t, std::size_t> kRewritten[] = {
        {kChangeCountAt, 4}, {kFileMarkAt, 4}, {kFileIdAt, kIdLength}, {kWrittenByAt, 8}};
    std::string first(log.substr(commits.firstPages.front(), size));
    std::string own(bytes.substr(0, size));
    for (const auto& [at, length] : kRewritten) {
        first.replace(at, length, length, '\0');
        own.replace(at, length, length, '\0');
    }
    return first == own;
}

} // namespace

bool IsOwnLog(std::string_view bytes, std::string_view log)
{
    const std::optional<Commits> commits = CommitsOf(log);
    return !commits || IsOwn(bytes, log, *commits);
}

int PutLogOver(std::string& bytes, std::string_view log, std::set<std::uint32_t>& logged)
{
    const std::optional<Commits> commits = CommitsOf(log);
    if (!commits || !IsOwn(bytes, log, *commits))
        return 0;
    const std::size_t size = commits->pageSize;
    // A commit that adds pages past the file's end gives them as blank where no frame holds them, as far as the
    // frames reach; a length beyond the file's pages and the log's frames together can only be damage, and is not
    // taken.
    const std::size_t had = (bytes.size() + size - 1) / size;
    const std::size_t most = had + log.size() / size;
    bytes.resize(size * std::max(had, std::min<std::size_t>({commits->pages, commits->highest, most})));
    for (const auto& [page, frame] : commits->newest)
        if (page <= commits->pages && std::size_t{page} * size <= bytes.size()) {
            bytes.replace(std::size_t{page - 1} * size, size, log.substr(frame, size));
            logged.insert(page);
        }
    return static_cast<int>(size);
}

} // namespace engine::records
