#include "engine/store/SqlitePages.h"

#include "engine/services/Files.h"
#include "engine/store/SqliteLog.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace engine {

using namespace records;

namespace {

/// The least room a page leaves for cells once its reserved bytes are taken.
constexpr int kLeastUsable = 480;

enum PageType : unsigned char {
    kIndexInterior = 2,
    kTableInterior = 5,
    kIndexLeaf = 10,
    kTableLeaf = 13,
};

} // namespace

struct SqlitePages::Header {
    unsigned char type = 0;
    /// Where the page's list of cell offsets begins.
    std::size_t pointers = 0;
    std::size_t cells = 0;
    /// An interior page's last child.
    std::uint32_t rightmost = 0;

    /// The offset of cell `cell`, or none when it points outside the cells' room.
    std::optional<std::size_t> Cell(std::string_view page, std::size_t cell, int usable) const
    {
        const std::size_t at = Short(page, pointers + 2 * cell);
        if (at < pointers + 2 * cells || at >= static_cast<std::size_t>(usable))
            return std::nullopt;
        return at;
    }
};

namespace {

constexpr std::size_t kPageSizeAt = 16, kWriteVersionAt = 18, kReadVersionAt = 19, kReservedAt = 20, kFractionsAt = 21;
constexpr std::size_t kFreeCountAt = 36, kSchemaFormatAt = 47, kEncodingAt = 56;
constexpr std::string_view kFractionsAlwaysWritten("\x40\x20\x20", 3);
/// The highest write and read versions, and schema format, that SQLite reads and writes.
constexpr unsigned char kNewestVersion = 2, kNewestSchemaFormat = 4;

/// The page size that the header gives; the largest page does not fit in its two bytes.
int StatedSize(std::string_view header)
{
    const std::size_t stated = Short(header, kPageSizeAt);
    return stated == 1 ? kLargestPage : static_cast<int>(stated);
}

/// `text`, as the file holds it in `encoding`.
std::string Encoded(std::string_view text, int encoding)
{
    std::string bytes;
    for (const char letter : text) {
        if (encoding == SQLITE_UTF16BE)
            bytes += '\0';
        bytes += letter;
        if (encoding == SQLITE_UTF16LE)
            bytes += '\0';
    }
    return bytes;
}

/// How many of the characters of `text` lie below U+0100, where text of the game's ASCII and Latin names stand, when
/// it reads in `encoding`; none where it is no text in that encoding, as bytes that do not decode are not, nor a NUL,
/// which the game's text never holds.
std::optional<std::size_t> LatinCharacters(std::string_view text, int encoding)
{
    constexpr char32_t kLatinEnd = 0x100, kHighSurrogate = 0xd800, kLowSurrogate = 0xdc00, kSurrogatesEnd = 0xe000;
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    std::size_t latin = 0;
    if (encoding != SQLITE_UTF8) {
        if (text.size() % 2 != 0)
            return std::nullopt;
        const std::size_t high = encoding == SQLITE_UTF16BE ? 0 : 1;
        bool pairing = false;
        for (std::size_t at = 0; at < text.size(); at += 2) {
            const char32_t unit = byte(at + high) << 8 | byte(at + 1 - high);
            const bool low = unit >= kLowSurrogate && unit < kSurrogatesEnd;
            if (unit == 0 || low != pairing)
                return std::nullopt;
            pairing = unit >= kHighSurrogate && unit < kLowSurrogate;
            latin += unit < kLatinEnd ? 1 : 0;
        }
        return pairing ? std::nullopt : std::optional(latin);
    }
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = byte(at);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xc2 && lead < 0xe0 ? 2
                                   : lead >= 0xe0 && lead < 0xf5 ? 3 + (lead >= 0xf0)
                                                                 : 0;
        if (lead == 0 || length == 0 || at + length > text.size())
            return std::nullopt;
        char32_t character = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t next = 1; next < length; ++next) {
            if ((byte(at + next) & 0xc0) != 0x80)
                return std::nullopt;
            character = character << 6 | (byte(at + next) & 0x3f);
        }
        latin += character < kLatinEnd ? 1 : 0;
        at += length;
    }
    return latin;
}

} // namespace

SqlitePages::SqlitePages(std::string bytes, std::string_view log) : m_bytes(std::move(bytes))
{
    const int logged = PutLogOver(m_bytes, log, m_logged);
    const std::string_view header(m_bytes);
    std::vector<std::pair<int, int>> layouts;
    std::optional<int> statedEncoding;
    if (header.size() >= kFileHeader && header.starts_with(kFileMagic) &&
        header.substr(kFractionsAt, 3) == kFractionsAlwaysWritten) {
        const int size = StatedSize(header);
        const int reserved = static_cast<unsigned char>(header[kReservedAt]);
        const std::uint32_t encoding = Number(header, kEncodingAt);
        if (IsPageSize(size) && size - reserved >= kLeastUsable && encoding <= SQLITE_UTF16BE) {
            layouts.emplace_back(size, reserved);
            // A file that holds no text yet has not said; one whose header lost its word says nothing either.
            if (encoding != 0)
                statedEncoding = static_cast<int>(encoding);
        }
    }
    const bool stated = !layouts.empty();
    if (logged != 0)
        layouts.emplace_back(logged, 0);
    // Damage can leave a page size or a count of reserved bytes in the header that reads well and is wrong. The layout
    // at which the most cells read is the file's: at a smaller page the cells' offsets run past the pages, at a larger
    // one only some pages begin where a page does, and reserved bytes that the pages do not keep hide the cells at
    // their ends. Of layouts that read as many, the header's comes first, then the log's.
    for (int size = kSmallestPage; size <= kLargestPage; size *= 2)
        layouts.emplace_back(size, 0);
    std::size_t most = 0;
    std::pair<int, int> best = stated || logged != 0 ? layouts.front() : std::pair(0, 0);
    for (const auto& [size, reserved] : layouts) {
        if (const std::size_t cells = CellsAt(size, reserved); cells > most) {
            most = cells;
            best = {size, reserved};
        }
    }
    UseSize(best.first, best.second);
    m_bHeaderReads = stated && best == layouts.front();
    // The schema's rows tell the encoding where they read; where damage took them, the text on every other leaf does.
    m_nEncoding = SchemaEncoding(statedEncoding).value_or(LeavesEncoding(statedEncoding));
}

bool SqlitePages::HeaderRefused(std::string bytes, std::string_view log)
{
    std::set<std::uint32_t> logged;
    PutLogOver(bytes, log, logged);
    if (bytes.size() < kFileHeader)
        return false;
    const std::string_view header(bytes);
    const int size = StatedSize(header);
    const auto byte = [header](std::size_t at) { return static_cast<unsigned char>(header[at]); };
    // SQLite only opens read-only a file written by a newer version, and takes only the last byte of the schema
    // format.
    return !header.starts_with(kFileMagic) || byte(kWriteVersionAt) > kNewestVersion ||
           byte(kReadVersionAt) > kNewestVersion || !IsPageSize(size) || size - byte(kReservedAt) < kLeastUsable ||
           header.substr(kFractionsAt, 3) != kFractionsAlwaysWritten || byte(kSchemaFormatAt) > kNewestSchemaFormat;
}

bool SqlitePages::HeaderRefused(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = ReadFile(file);
    return bytes && HeaderRefused(std::move(*bytes), ReadFile(file.string() + "-wal").value_or(""));
}

std::optional<int> SqlitePages::SchemaEncoding(std::optional<int> stated) const
{
    // The schema's rows begin with what each entry is, in the file's own encoding of text.
    static constexpr std::string_view kKinds[] = {"table", "index", "view", "trigger"};
    std::map<int, std::size_t> read;
    for (const std::uint32_t page : TableTree(1).pages)
        for (const StoredRow& row : LeafRows(page))
            for (const int encoding : {SQLITE_UTF8, SQLITE_UTF16LE, SQLITE_UTF16BE})
                if (!row.values.empty() && row.values[0].type == SQLITE_TEXT &&
                    std::any_of(std::begin(kKinds), std::end(kKinds), [&row, encoding](std::string_view kind) {
                        return row.values[0].bytes == Encoded(kind, encoding);
                    }))
                    ++read[encoding];
    const auto most = std::max_element(read.begin(), read.end(),
                                       [](const auto& one, const auto& other) { return one.second < other.second; });
    if (most == read.end())
        return std::nullopt;
    return stated && read[*stated] == most->second ? *stated : most->first;
}

int SqlitePages::LeavesEncoding(std::optional<int> stated) const
{
    // Text that reads in one encoding of UTF-16 reads in the other too, as other letters: of the encodings in which
    // the most texts read, the one in which the most of their letters are the game's wins.
    using Score = std::pair<std::size_t, std::size_t>;
    std::map<int, Score> scores;
    for (std::uint32_t page = 1; page <= m_nPages; ++page)
        for (const StoredRow& row : LeafRows(page))
            for (const StoredValue& value : row.values)
                for (const int encoding : {SQLITE_UTF8, SQLITE_UTF16LE, SQLITE_UTF16BE})
                    if (value.type == SQLITE_TEXT)
                        if (const std::optional<std::size_t> latin = LatinCharacters(value.bytes, encoding)) {
                            ++scores[encoding].first;
                            scores[encoding].second += *latin;
                        }
    const int fallback = stated.value_or(SQLITE_UTF8);
    const auto best = std::max_element(scores.begin(), scores.end(), [&](const auto& one, const auto& other) {
        return std::pair(one.second, one.first == fallback) < std::pair(other.second, other.first == fallback);
    });
    return best == scores.end() ? fallback : best->first;
}

std::optional<SqlitePages> SqlitePages::Read(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes)
        return std::nullopt;
    return SqlitePages(std::move(*bytes), ReadFile(file.string() + "-wal").value_or(""));
}

void SqlitePages::UseSize(int size, int reserved)
{
    m_nPageSize = size;
    m_nUsable = size - reserved;
    m_nPages = size == 0 ? 0 : static_cast<std::uint32_t>(std::min<std::size_t>(m_bytes.size() / size, UINT32_MAX));
}

std::size_t SqlitePages::CellsAt(int size, int reserved)
{
    UseSize(size, reserved);
    std::size_t cells = 0;
    for (std::uint32_t page = 1; page <= m_nPages; ++page) {
        const std::optional<Header> header = HeaderOf(page);
        if (header && header->type == kTableLeaf)
            cells += LeafRows(page).size();
        else if (header && header->type == kTableInterior)
            cells += header->cells;
    }
    return cells;
}

std::string_view SqlitePages::Page(std::uint32_t page) const
{
    return std::string_view(m_bytes).substr(static_cast<std::size_t>(page - 1) * m_nPageSize, m_nPageSize);
}

std::optional<SqlitePages::Header> SqlitePages::HeaderOf(std::uint32_t page) const
{
    constexpr std::size_t kCells = 3, kRightmost = 8, kLeafHeader = 8, kInteriorHeader = 12;
    if (page < 1 || page > m_nPages)
        return std::nullopt;
    const std::string_view bytes = Page(page);
    const std::size_t at = page == 1 ? kFileHeader : 0;
    if (at + kInteriorHeader > static_cast<std::size_t>(m_nUsable))
        return std::nullopt;
    Header header{.type = static_cast<unsigned char>(bytes[at])};
    const bool interior = header.type == kIndexInterior || header.type == kTableInterior;
    if (!interior && header.type != kIndexLeaf && header.type != kTableLeaf)
        return std::nullopt;
    header.pointers = at + (interior ? kInteriorHeader : kLeafHeader);
    header.cells = Short(bytes, at + kCells);
    if (header.pointers + 2 * header.cells > static_cast<std::size_t>(m_nUsable))
        return std::nullopt;
    header.rightmost = interior ? Number(bytes, at + kRightmost) : 0;
    return header;
}

std::optional<std::string> SqlitePages::Payload(std::string_view page, std::size_t at, std::uint64_t size,
                                                bool index) const
{
    // How much of a payload stays on its page, as the file format fixes it; the rest runs on through a chain of
    // overflow pages, each beginning with the number of the next.
    const auto usable = static_cast<std::uint64_t>(m_nUsable);
    const std::uint64_t mostLocal = index ? (usable - 12) * 64 / 255 - 23 : usable - 35;
    const std::uint64_t leastLocal = (usable - 12) * 32 / 255 - 23;
    const std::uint64_t spread = leastLocal + (size - std::min(size, leastLocal)) % (usable - 4);
    const std::uint64_t local = size <= mostLocal ? size : spread <= mostLocal ? spread : leastLocal;
    if (local > usable - at)
        return std::nullopt;
    std::string payload(page.substr(at, local));
    if (local == size)
        return payload;

    std::uint64_t left = size - local;
    if (usable - at - local < 4 || left > static_cast<std::uint64_t>(m_nPages) * (usable - 4))
        return std::nullopt;
    for (std::uint32_t next = Number(page, at + local); left > 0;) {
        if (next < 2 || next > m_nPages)
            return std::nullopt;
        const std::string_view overflow = Page(next);
        const std::uint64_t part = std::min(left, usable - 4);
        payload.append(overflow.substr(4, part));
        left -= part;
        next = Number(overflow, 0);
    }
    return payload;
}

std::optional<StoredRow> SqlitePages::LeafCell(std::string_view page, std::size_t at) const
{
    const auto end = static_cast<std::size_t>(m_nUsable);
    const std::optional<std::uint64_t> size = Varint(page, at, end);
    const std::optional<std::uint64_t> rowid = Varint(page, at, end);
    if (!size || !rowid)
        return std::nullopt;
    const std::optional<std::string> payload = Payload(page, at, *size);
    std::optional<std::vector<StoredValue>> values = payload ? Record(*payload, m_nEncoding) : std::nullopt;
    if (!values)
        return std::nullopt;
    return StoredRow{.rowid = static_cast<std::int64_t>(*rowid), .values = std::move(*values)};
}

std::vector<StoredRow> SqlitePages::LeafRows(std::uint32_t page) const
{
    std::vector<StoredRow> rows;
    const std::optional<Header> header = HeaderOf(page);
    if (!header || header->type != kTableLeaf)
        return rows;
    const std::string_view bytes = Page(page);
    for (std::size_t cell = 0; cell < header->cells; ++cell) {
        const std::optional<std::size_t> at = header->Cell(bytes, cell, m_nUsable);
        if (std::optional<StoredRow> row = at ? LeafCell(bytes, *at) : std::nullopt)
            rows.push_back(std::move(*row));
    }
    return rows;
}

std::optional<std::pair<std::uint32_t, std::int64_t>> SqlitePages::Child(std::string_view page, const Header& header,
                                                                         std::size_t cell) const
{
    // A child's page number and then the highest rowid below it.
    const std::optional<std::size_t> at = header.Cell(page, cell, m_nUsable);
    const auto end = static_cast<std::size_t>(m_nUsable);
    if (!at || *at + 4 >= end)
        return std::nullopt;
    std::size_t keyAt = *at + 4;
    const std::optional<std::uint64_t> key = Varint(page, keyAt, end);
    if (!key)
        return std::nullopt;
    return std::pair(Number(page, *at), static_cast<std::int64_t>(*key));
}

SqlitePages::Tree SqlitePages::TableTree(std::uint32_t root) const
{
    Tree tree;
    // Each child holds the rowids from just above the key before its pointer up to its own key: the rowids of a sound
    // tree rise from leaf to leaf within those bounds, and all its leaves lie at one depth.
    struct Reached {
        std::uint32_t page;
        int depth;
        std::int64_t from, upTo;
    };
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    int leafDepth = -1;
    std::vector<Reached> reached{{root, 0, kLeast, kMost}};
    while (!reached.empty()) {
        const Reached step = reached.back();
        reached.pop_back();
        // A page reached twice is a damaged pointer.
        const std::optional<Header> header = tree.pages.insert(step.page).second ? HeaderOf(step.page) : std::nullopt;
        const unsigned char type = header ? header->type : 0;
        if (type != kTableLeaf && type != kTableInterior) {
            tree.sound = false;
            continue;
        }
        if (type == kTableLeaf) {
            const std::vector<StoredRow> rows = LeafRows(step.page);
            std::int64_t from = step.from;
            const bool ordered = std::all_of(rows.begin(), rows.end(), [&from](const StoredRow& row) {
                const bool after = row.rowid >= from;
                from = row.rowid == kMost ? kMost : row.rowid + 1;
                return after;
            });
            if (rows.size() != header->cells || !ordered || (!rows.empty() && rows.back().rowid > step.upTo) ||
                (leafDepth >= 0 && leafDepth != step.depth))
                tree.sound = false;
            leafDepth = step.depth;
            continue;
        }
        const std::string_view bytes = Page(step.page);
        std::int64_t from = step.from;
        for (std::size_t cell = 0; cell < header->cells; ++cell) {
            const auto child = Child(bytes, *header, cell);
            if (!child || child->second < from || child->second > step.upTo) {
                tree.sound = false;
                continue;
            }
            reached.push_back({child->first, step.depth + 1, from, child->second});
            from = child->second == kMost ? kMost : child->second + 1;
        }
        reached.push_back({header->rightmost, step.depth + 1, from, step.upTo});
    }
    return tree;
}

std::optional<std::vector<StoredValue>> SqlitePages::IndexCell(std::string_view page, std::size_t at) const
{
    const std::optional<std::uint64_t> size = Varint(page, at, static_cast<std::size_t>(m_nUsable));
    const std::optional<std::string> payload = size ? Payload(page, at, *size, true) : std::nullopt;
    return payload ? Record(*payload, m_nEncoding) : std::nullopt;
}

SqlitePages::Index SqlitePages::IndexTree(std::uint32_t root) const
{
    Index index;
    // An interior page holds entries of its own between its children's: each cell's child holds the entries below
    // the cell's, and the last child those above the last cell. Read in that order, a sound tree's entries rise.
    struct Step {
        std::uint32_t page = 0;
        int depth = 0;
        /// An entry of an interior page, read where it stands between its children.
        std::optional<std::vector<StoredValue>> entry;
    };
    std::set<std::uint32_t>& reached = index.pages;
    int leafDepth = -1;
    std::vector<Step> steps{{.page = root}};
    const auto take = [&index](std::vector<StoredValue> entry) {
        if (!index.entries.empty() && !Rises(index.entries.back(), entry))
            index.sound = false;
        index.entries.push_back(std::move(entry));
    };
    while (!steps.empty()) {
        Step step = std::move(steps.back());
        steps.pop_back();
        if (step.entry) {
            take(std::move(*step.entry));
            continue;
        }
        // A page reached twice is a damaged pointer.
        const std::optional<Header> header = reached.insert(step.page).second ? HeaderOf(step.page) : std::nullopt;
        const unsigned char type = header ? header->type : 0;
        if (type != kIndexLeaf && type != kIndexInterior) {
            index.sound = false;
            continue;
        }
        const std::string_view bytes = Page(step.page);
        const bool leaf = type == kIndexLeaf;
        if (leaf && leafDepth >= 0 && leafDepth != step.depth)
            index.sound = false;
        if (leaf)
            leafDepth = step.depth;
        // Pushed in reverse, so that they are taken in order.
        std::vector<Step> order;
        for (std::size_t cell = 0; cell < header->cells; ++cell) {
            const std::optional<std::size_t> at = header->Cell(bytes, cell, m_nUsable);
            const std::size_t child = leaf ? 0 : 4;
            std::optional<std::vector<StoredValue>> entry =
                at && *at + child < static_cast<std::size_t>(m_nUsable) ? IndexCell(bytes, *at + child) : std::nullopt;
            if (!entry) {
                index.sound = false;
                continue;
            }
            if (!leaf)
                order.push_back({.page = Number(bytes, *at), .depth = step.depth + 1});
            order.push_back({.entry = std::move(entry)});
        }
        if (!leaf)
            order.push_back({.page = header->rightmost, .depth = step.depth + 1});
        std::move(order.rbegin(), order.rend(), std::back_inserter(steps));
    }
    return index;
}

bool SqlitePages::FromLog(std::uint32_t page) const
{
    return m_logged.contains(page);
}

std::set<std::uint32_t> SqlitePages::FreePages() const
{
    constexpr std::size_t kFirstTrunk = 32, kLeafCount = 4, kLeaves = 8;
    std::set<std::uint32_t> free;
    if (!m_bHeaderReads || m_nPages == 0)
        return free;
    // Trunk pages in a chain, each listing leaf pages. A damaged list could name pages that hold rows, so it counts
    // only where it reads to its end, names no page twice and holds as many pages as the header says.
    const auto name = [this, &free](std::uint32_t page) {
        return page >= 2 && page <= m_nPages && free.insert(page).second;
    };
    for (std::uint32_t trunk = Number(Page(1), kFirstTrunk); trunk != 0;) {
        if (!name(trunk))
            return {};
        const std::string_view bytes = Page(trunk);
        const std::uint32_t leaves = Number(bytes, kLeafCount);
        if (leaves > (static_cast<std::size_t>(m_nUsable) - kLeaves) / 4)
            return {};
        for (std::uint32_t leaf = 0; leaf < leaves; ++leaf)
            if (!name(Number(bytes, kLeaves + 4 * leaf)))
                return {};
        trunk = Number(bytes, 0);
    }
    if (free.size() != Number(Page(1), kFreeCountAt))
        return {};
    return free;
}

} // namespace engine
