#include "engine/services/Mp3Sound.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <ranges>
#include <span>
#include <sys/types.h>
#include <vector>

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
            if (std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; })) {
                for (const char digit : digits)
                    size = size * 10 + static_cast<std::size_t>(digit - '0');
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
    const std::size_t checks = tag->encoderTag + kChecksAt;
    const bool checked = tag->encoderTag + kEncoderTagBytes <= firstFrame &&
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

constexpr std::size_t kWaveHeaderSize = 44;

void PutLittleEndian(std::string& into, std::size_t at, unsigned value, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        into[at + i] = static_cast<char>(value >> (8 * i) & 0xff);
}

/// Fills in the header of a WAV file of 16-bit PCM once the samples that follow it are known.
void WriteWaveHeader(Mp3Sound& sound)
{
    constexpr unsigned kPcm = 1;
    constexpr unsigned kBits = 16;
    const unsigned dataBytes = static_cast<unsigned>(sound.wave.size() - kWaveHeaderSize);
    const unsigned blockAlign = static_cast<unsigned>(sound.channels) * kBits / 8;
    std::string& wave = sound.wave;
    wave.replace(0, 4, "RIFF");
    PutLittleEndian(wave, 4, dataBytes + kWaveHeaderSize - 8, 4);
    wave.replace(8, 8, "WAVEfmt ");
    PutLittleEndian(wave, 16, 16, 4);
    PutLittleEndian(wave, 20, kPcm, 2);
    PutLittleEndian(wave, 22, static_cast<unsigned>(sound.channels), 2);
    PutLittleEndian(wave, 24, static_cast<unsigned>(sound.rate), 4);
    PutLittleEndian(wave, 28, static_cast<unsigned>(sound.rate) * blockAlign, 4);
    PutLittleEndian(wave, 32, blockAlign, 2);
    PutLittleEndian(wave, 34, kBits, 2);
    wave.replace(36, 4, "data");
    PutLittleEndian(wave, 40, dataBytes, 4);
}

/// Decodes the music whole. The decoder prints nothing, and is told not to look past a damaged frame header: where it
/// would have skipped ahead to the next frame, with a word on standard error, it now fails instead.
std::optional<Mp3Sound> Decode(std::string_view music)
{
    [[maybe_unused]] static const int initialised = mpg123_init();
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!handle)
        return std::nullopt;
    mpg123_handle* decoder = handle.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0);
    mpg123_format_none(decoder);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (const long rate : std::span(rates, rateCount))
        mpg123_format(decoder, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    Reader reader{music};
    if (mpg123_replace_reader_handle(decoder, &Reader::Read, &Reader::Seek, nullptr) != MPG123_OK ||
        mpg123_open_handle(decoder, &reader) != MPG123_OK)
        return std::nullopt;

    constexpr std::size_t kStep = 64 * 1024;
    Mp3Sound sound;
    sound.wave.resize(kWaveHeaderSize);
    int error = MPG123_OK;
    for (;;) {
        const std::size_t at = sound.wave.size();
        sound.wave.resize(at + kStep);
        std::size_t done = 0;
        const int result = mpg123_read(decoder, reinterpret_cast<unsigned char*>(&sound.wave[at]), kStep, &done);
        sound.wave.resize(at + done);
        if (result == MPG123_NEW_FORMAT) {
            int encoding = 0;
            // A stream whose rate or channels change on the way is a stitched one that the decoder complains of.
            if (sound.wave.size() > kWaveHeaderSize || sound.channels != 0 ||
                mpg123_getformat(decoder, &sound.rate, &sound.channels, &encoding) != MPG123_OK)
                return std::nullopt;
            if (const off_t samples = mpg123_length(decoder); samples > 0)
                sound.wave.reserve(kWaveHeaderSize +
                                   static_cast<std::size_t>(samples) * 2 * static_cast<std::size_t>(sound.channels));
        } else if (result == MPG123_DONE) {
            error = mpg123_errcode(decoder);
            break;
        } else if (result != MPG123_OK) {
            return std::nullopt;
        }
    }
    long stitched = 0;
    double unused = 0;
    mpg123_getstate(decoder, MPG123_FRANKENSTEIN, &stitched, &unused);
    // Junk after the last frame ends the stream quietly, with the error of the search that the decoder was not let do.
    if (error == MPG123_OUT_OF_SYNC || stitched != 0 || sound.channels == 0)
        return std::nullopt;
    sound.frames = (sound.wave.size() - kWaveHeaderSize) / (2 * static_cast<std::size_t>(sound.channels));
    if (sound.frames == 0)
        return std::nullopt;
    WriteWaveHeader(sound);
    sound.wave.shrink_to_fit();
    return sound;
}

} // namespace

std::chrono::nanoseconds Mp3Sound::Length() const
{
    return rate > 0 ? std::chrono::nanoseconds(std::chrono::seconds(frames)) / rate : std::chrono::nanoseconds(0);
}

std::optional<Mp3Sound> DecodeMp3(std::string_view bytes)
{
    const std::string_view music = Music(bytes);
    // What the decoder does not check, quietly or not: the check of the music that the encoder wrote down, and the
    // size that it stated, off by more than the decoder's 1% only with a warning.
    const std::optional<std::size_t> first = FrameBytes(music, 0);
    if (first && !MatchesItsTag(music, *first))
        return std::nullopt;
    return Decode(music);
}

} // namespace engine
