#include "engine/services/Mp3.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <ranges>
#include <span>
#include <sys/types.h>

namespace engine {
namespace {

unsigned ByteAt(std::string_view bytes, std::size_t index)
{
    return static_cast<unsigned char>(bytes[index]);
}

/// The bytes from `at` as one number, the first the highest; those beyond the end count as none.
unsigned BigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    unsigned value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

unsigned LittleEndian(std::string_view bytes, std::size_t at)
{
    unsigned value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), 4) | std::views::reverse)
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// The music between the tags: any number of ID3v2 tags before it, and after it APE and Lyrics3 tags in either order,
/// then an ID3v1 tag. libmpg123 skips most of these itself, but takes a Lyrics3 tag for damaged frames and would try to
/// find music inside it.
std::string_view Music(std::string_view bytes)
{
    constexpr std::size_t kId3v2Header = 10;
    constexpr unsigned kId3v2Footer = 0x10;
    while (bytes.size() >= kId3v2Header && bytes.starts_with("ID3")) {
        std::size_t size = 0;
        for (std::size_t i = 6; i < kId3v2Header; ++i)
            size = size << 7 | (ByteAt(bytes, i) & 0x7f);
        size += kId3v2Header + ((ByteAt(bytes, 5) & kId3v2Footer) != 0 ? kId3v2Header : 0);
        bytes.remove_prefix(std::min(size, bytes.size()));
    }

    constexpr std::size_t kId3v1Size = 128;
    if (bytes.size() >= kId3v1Size && bytes.substr(bytes.size() - kId3v1Size).starts_with("TAG"))
        bytes.remove_suffix(kId3v1Size);
    constexpr std::size_t kApeFooter = 32;
    constexpr unsigned kApeHasHeader = 1U << 31;
    constexpr std::string_view kLyricsEnd = "LYRICS200";
    constexpr std::size_t kLyricsSizeDigits = 6;
    for (bool found = true; found;) {
        found = false;
        if (bytes.size() >= kApeFooter && bytes.substr(bytes.size() - kApeFooter).starts_with("APETAGEX")) {
            const std::size_t footer = bytes.size() - kApeFooter;
            const bool header = (LittleEndian(bytes, footer + 20) & kApeHasHeader) != 0;
            const std::size_t size = std::size_t{LittleEndian(bytes, footer + 12)} + (header ? kApeFooter : 0);
            bytes.remove_suffix(std::min(std::max(size, kApeFooter), bytes.size()));
            found = true;
        }
        if (bytes.ends_with(kLyricsEnd) && bytes.size() >= kLyricsEnd.size() + kLyricsSizeDigits) {
            const std::string_view digits =
                bytes.substr(bytes.size() - kLyricsEnd.size() - kLyricsSizeDigits, kLyricsSizeDigits);
            std::size_t size = 0;
            const char* digitsEnd = digits.data() + digits.size();
            if (const auto read = std::from_chars(digits.data(), digitsEnd, size);
                read.ec == std::errc{} && read.ptr == digitsEnd) {
                size += kLyricsEnd.size() + kLyricsSizeDigits;
                if (size <= bytes.size() && bytes.substr(bytes.size() - size).starts_with("LYRICSBEGIN")) {
                    bytes.remove_suffix(size);
                    found = true;
                }
            }
        }
    }
    return bytes;
}

/// The size of the layer III frame at `at`, from its header; none for a free-format frame, whose header leaves it out.
std::optional<std::size_t> FrameBytes(std::string_view bytes, std::size_t at)
{
    constexpr std::array<long, 16> kVersion1Kbits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<long, 16> kVersion2Kbits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<long, 4> kVersion1Rates{44100, 48000, 32000};
    constexpr std::array<long, 4> kRateDivisors{4, 0, 2, 1};

    // Eleven set bits, then the version and "layer III".
    if (at + 4 > bytes.size() || ByteAt(bytes, at) != 0xff || (ByteAt(bytes, at + 1) & 0xe6) != 0xe2)
        return std::nullopt;
    const long divisor = kRateDivisors[ByteAt(bytes, at + 1) >> 3 & 3];
    const unsigned fields = ByteAt(bytes, at + 2);
    const long kbits = (divisor == 1 ? kVersion1Kbits : kVersion2Kbits)[fields >> 4];
    const long rate = divisor ? kVersion1Rates[fields >> 2 & 3] / divisor : 0;
    if (kbits == 0 || rate == 0)
        return std::nullopt;

    const long samples = divisor == 1 ? 1152 : 576;
    const long padding = fields >> 1 & 1;
    return static_cast<std::size_t>(samples * kbits * 125 / rate + padding);
}

/// What the encoder's "Xing" or "Info" frame, the stream's first, says of the stream. Its tag follows the frame's
/// header and side information, then its flags and the fields that they announce; LAME's own tag comes after them.
struct StreamTag {
    std::optional<std::size_t> bytes;
    std::size_t encoderTag;
};

std::optional<StreamTag> TagOf(std::string_view stream)
{
    constexpr unsigned kMono = 3;
    constexpr std::size_t kStatedBytes = 1;
    // The count of frames, the stream's bytes, an index and a quality, each there if its flag is set.
    constexpr std::array<std::size_t, 4> kFieldSizes{4, 4, 100, 4};
    const bool version1 = (ByteAt(stream, 1) >> 3 & 3) == 3;
    const bool mono = ByteAt(stream, 3) >> 6 == kMono;
    const std::size_t at = 4 + (version1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    const std::string_view name = stream.substr(std::min(at, stream.size()), 4);
    if (name != "Xing" && name != "Info") {
        return std::nullopt;
    }
    const unsigned flags = BigEndian(stream, at + 4, 4);
    StreamTag tag{std::nullopt, at + 8};
    for (std::size_t field = 0; field < kFieldSizes.size(); ++field) {
        if ((flags >> field & 1) != 0) {
            if (field == kStatedBytes)
                tag.bytes = BigEndian(stream, tag.encoderTag, 4);
            tag.encoderTag += kFieldSizes[field];
        }
    }
    return tag;
}

/// CRC-16 with the polynomial 0x8005, bits reversed, as the LAME tag's checks are.
unsigned Crc16(std::string_view bytes)
{
    static const std::array<unsigned, 256> kTable = [] {
        std::array<unsigned, 256> table{};
        for (unsigned value = 0; value < table.size(); ++value) {
            unsigned crc = value;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) != 0 ? crc >> 1 ^ 0xa001 : crc >> 1;
            table[value] = crc;
        }
        return table;
    }();
    unsigned crc = 0;
    for (const char byte : bytes)
        crc = crc >> 8 ^ kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xff];
    return crc;
}

/// Whether the stream is the length that its tag states, within the 1% that the decoder lets pass; and, where the
/// encoder added its own tag (whose check shows it whole), whether the frames after the first still give the check of
/// the music that it wrote down.
bool MatchesItsTag(std::string_view stream, std::size_t firstFrame)
{
    constexpr std::size_t kChecksAt = 32;
    constexpr std::size_t kEncoderTagBytes = 36;
    const std::optional<StreamTag> tag = TagOf(stream);
    if (!tag) {
        return true;
    }
    if (const std::optional<std::size_t> stated = tag->bytes;
        stated && (std::max(*stated, stream.size()) - std::min(*stated, stream.size())) * 100 > stream.size()) {
        return false;
    }
    // A first frame that runs past the stream's end, as in a file cut short, holds no check to compare: the decoder
    // judges it.
    const std::size_t checks = tag->encoderTag + kChecksAt;
    const bool checked = tag->encoderTag + kEncoderTagBytes <= firstFrame && firstFrame <= stream.size() &&
                         Crc16(stream.substr(0, checks + 2)) == BigEndian(stream, checks + 2, 2);
    return !checked || Crc16(stream.substr(firstFrame)) == BigEndian(stream, checks, 2);
}

/// Hands libmpg123 the music from memory, as its reader of a file would.
struct Reader {
    std::string_view bytes;
    std::size_t at = 0;

    static ssize_t Read(void* handle, void* into, std::size_t count)
    {
        auto& reader = *static_cast<Reader*>(handle);
        const std::string_view part = reader.bytes.substr(reader.at, count);
        std::memcpy(into, part.data(), part.size());
        reader.at += part.size();
        return static_cast<ssize_t>(part.size());
    }

    static off_t Seek(void* handle, off_t offset, int whence)
    {
        auto& reader = *static_cast<Reader*>(handle);
        const off_t from = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<off_t>(reader.at)
                                                : static_cast<off_t>(reader.bytes.size());
        if (offset < -from || offset > static_cast<off_t>(reader.bytes.size()) - from)
            return -1;
        reader.at = static_cast<std::size_t>(from + offset);
        return static_cast<off_t>(reader.at);
    }
};

using Handle = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

/// A decoder that prints nothing and is told not to look past a damaged frame header: where it would have skipped
/// ahead to the next frame, with a word on standard error, it fails instead. It gives 16-bit samples at the stream's
/// own rate. It cannot be told to leave out layers I and II, which are chosen as libmpg123 is built: the check refuses
/// them.
Handle OpenDecoder(Reader& reader)
{
    [[maybe_unused]] static const int initialised = mpg123_init();
    Handle handle(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!handle)
        return handle;
    mpg123_handle* decoder = handle.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0);
    mpg123_format_none(decoder);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (const long rate : std::span(rates, rateCount))
        mpg123_format(decoder, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    reader.at = 0;
    if (mpg123_replace_reader_handle(decoder, &Reader::Read, &Reader::Seek, nullptr) != MPG123_OK ||
        mpg123_open_handle(decoder, &reader) != MPG123_OK)
        handle.reset();
    return handle;
}

constexpr std::size_t kWaveHeaderSize = 44;
constexpr unsigned kSampleBytes = 2;

void PutLittleEndian(std::string& into, std::size_t at, std::uint64_t value, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        into[at + i] = static_cast<char>(value >> (8 * i) & 0xff);
}

/// The header of a WAV file of the stream's samples, as 16-bit PCM.
std::string WaveHeader(const Mp3Stream& stream)
{
    constexpr unsigned kPcm = 1;
    const auto blockAlign = static_cast<std::uint64_t>(stream.channels) * kSampleBytes;
    const std::uint64_t dataBytes = stream.frames * blockAlign;
    std::string header(kWaveHeaderSize, '\0');
    header.replace(0, 4, "RIFF");
    PutLittleEndian(header, 4, dataBytes + kWaveHeaderSize - 8, 4);
    header.replace(8, 8, "WAVEfmt ");
    PutLittleEndian(header, 16, 16, 4);
    PutLittleEndian(header, 20, kPcm, 2);
    PutLittleEndian(header, 22, static_cast<std::uint64_t>(stream.channels), 2);
    PutLittleEndian(header, 24, static_cast<std::uint64_t>(stream.rate), 4);
    PutLittleEndian(header, 28, static_cast<std::uint64_t>(stream.rate) * blockAlign, 4);
    PutLittleEndian(header, 32, blockAlign, 2);
    PutLittleEndian(header, 34, kSampleBytes * 8, 2);
    header.replace(36, 4, "data");
    PutLittleEndian(header, 40, dataBytes, 4);
    return header;
}

/// Reads every frame's header, without decoding the frames: the decoder fails there on all that it would complain
/// of in words at the frame's header, and counts the samples as a decoding would give them. Every frame must be of
/// layer III, as all the game's sounds are: the decoder prints of some frames of the other layers as it decodes them,
/// whatever it was told, and a frame walk does not decode.
std::optional<Mp3Stream> ParseFrames(std::string_view music)
{
    constexpr int kLayerIII = 3;
    Reader reader{music};
    const Handle handle = OpenDecoder(reader);
    if (!handle)
        return std::nullopt;
    mpg123_handle* decoder = handle.get();
    Mp3Stream stream;
    int result = MPG123_OK;
    while ((result = mpg123_framebyframe_next(decoder)) == MPG123_OK || result == MPG123_NEW_FORMAT) {
        mpg123_frameinfo2 frame{};
        if (mpg123_info2(decoder, &frame) != MPG123_OK || frame.layer != kLayerIII)
            return std::nullopt;
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        // A stream whose rate or channels change on the way is a stitched one that the decoder complains of.
        if (result == MPG123_NEW_FORMAT &&
            (stream.channels != 0 || mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK))
            return std::nullopt;
        if (result == MPG123_NEW_FORMAT)
            stream = {.rate = rate, .channels = channels};
    }
    // Junk after the last frame ends the stream quietly, with the error of the search that the decoder was not let do.
    if (result != MPG123_DONE || mpg123_errcode(decoder) == MPG123_OUT_OF_SYNC || stream.channels == 0)
        return std::nullopt;
    long stitched = 0;
    double unused = 0;
    mpg123_getstate(decoder, MPG123_FRANKENSTEIN, &stitched, &unused);
    const off_t samples = mpg123_length(decoder);
    if (stitched != 0 || samples <= 0)
        return std::nullopt;
    stream.frames = static_cast<std::uint64_t>(samples);
    return stream;
}

} // namespace

std::chrono::nanoseconds Mp3Stream::Length() const
{
    return rate > 0 ? std::chrono::nanoseconds(std::chrono::seconds(frames)) / rate : std::chrono::nanoseconds(0);
}

std::optional<Mp3Stream> CheckMp3(std::string_view bytes)
{
    const std::string_view music = Music(bytes);
    // What the decoder does not check, quietly or not: the check of the music that the encoder wrote down, and the
    // size that it stated, off by more than the decoder's 1% only with a warning.
    const std::optional<std::size_t> first = FrameBytes(music, 0);
    if (first && !MatchesItsTag(music, *first))
        return std::nullopt;
    return ParseFrames(music);
}

std::optional<std::string> DecodeMp3(std::string_view bytes)
{
    const std::optional<Mp3Stream> stream = CheckMp3(bytes);
    if (!stream)
        return std::nullopt;
    Mp3WaveReader reader{std::string(bytes), *stream};
    std::string wave(reader.Size(), '\0');
    wave.resize(reader.Read(0, wave));
    return wave;
}

struct Mp3WaveReader::Decoder {
    Reader reader;
    Handle handle{nullptr, mpg123_delete};
};

Mp3WaveReader::Mp3WaveReader(std::string bytes, const Mp3Stream& stream)
    : m_strBytes(std::move(bytes)), m_strHeader(WaveHeader(stream)), m_pDecoder(std::make_unique<Decoder>()),
      m_nDataBytes(stream.frames * static_cast<std::uint64_t>(stream.channels) * kSampleBytes)
{
    m_pDecoder->reader.bytes = Music(m_strBytes);
}

Mp3WaveReader::~Mp3WaveReader() = default;

std::uint64_t Mp3WaveReader::Size() const
{
    return kWaveHeaderSize + m_nDataBytes;
}

std::size_t Mp3WaveReader::Read(std::uint64_t at, std::span<char> into)
{
    const std::uint64_t end = std::min<std::uint64_t>(Size(), at + into.size());
    if (at >= end)
        return 0;
    into = into.first(static_cast<std::size_t>(end - at));
    std::size_t filled = 0;
    if (at < kWaveHeaderSize) {
        filled = std::min(into.size(), kWaveHeaderSize - static_cast<std::size_t>(at));
        std::memcpy(into.data(), m_strHeader.data() + at, filled);
    }
    const std::uint64_t dataAt = at + filled - kWaveHeaderSize;
    if (filled == into.size())
        return filled;
    if (dataAt < m_nDecoded || !m_pDecoder->handle) {
        m_pDecoder->handle = OpenDecoder(m_pDecoder->reader);
        m_nDecoded = 0;
    }
    std::array<char, 4096> skipped{};
    while (m_nDecoded < dataAt) {
        const auto step = static_cast<std::size_t>(std::min<std::uint64_t>(skipped.size(), dataAt - m_nDecoded));
        m_nDecoded += ReadSamples(std::span(skipped).first(step));
    }
    const std::size_t read = ReadSamples(into.subspan(filled));
    m_nDecoded += read;
    return filled + read;
}

std::size_t Mp3WaveReader::ReadSamples(std::span<char> into)
{
    // The check counted the samples; should the decoder end sooner, silence makes up the length that the header
    // promised.
    std::size_t done = 0;
    int result = MPG123_OK;
    while (done < into.size() && m_pDecoder->handle && (result == MPG123_OK || result == MPG123_NEW_FORMAT)) {
        std::size_t part = 0;
        result = mpg123_read(m_pDecoder->handle.get(), reinterpret_cast<unsigned char*>(into.data() + done),
                             into.size() - done, &part);
        done += part;
    }
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(done), into.end(), '\0');
    return into.size();
}

} // namespace engine
