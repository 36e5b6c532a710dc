#include "engine/render/Image.h"

#include "engine/render/SdlImage.h"
#include "engine/services/Log.h"

#include <SDL_surface.h>
#include <arpa/inet.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

// libjpeg's header needs FILE declared before it.
#include <jpeglib.h>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

constexpr unsigned BigEndian(std::string_view bytes, std::size_t offset, std::size_t length)
{
    unsigned value = 0;
    for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
        value = value << 8 | byte;
    }
    return value;
}

/// The four bytes at `offset`, as `BigEndian` reads them, at the cost of one load: a PNG's chunks are walked by their
/// lengths and checks, and a downloaded file may hold hundreds of thousands of them.
unsigned Word(std::string_view bytes, std::size_t offset)
{
    std::uint32_t word = 0;
    if (offset > bytes.size() || bytes.size() - offset < sizeof word) {
        return BigEndian(bytes, offset, sizeof word);
    }
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return ntohl(word);
}

/// A progressive JPEG written by an encoder has about ten scans. libjpeg goes through every block again for each one
/// and sets no limit of its own, so a small file of thousands of empty scans would hold the game's thread for seconds.
constexpr int kMostJpegScans = 100;

/// libjpeg traces, at this level of detail, each marker that it reads, whatever it holds, and each component that a
/// frame or a scan names. An encoder writes a few dozen markers, and a file at the limit of scans some hundreds of
/// these traces. libjpeg sets no limit of its own and spends tens of nanoseconds or more on each marker, so a download
/// of a million empty ones would hold the game's thread for a frame or two; its own handling of every marker, the
/// JFIF and Adobe ones that decide the colours among them, is kept, and only counted. The restart markers within a
/// scan are traced at a deeper level: the rows bound those.
constexpr int kMarkerTraceLevel = 1;
constexpr int kMostJpegMarkerTraces = 2000;

/// libjpeg gives up by calling a function that must not return: this one jumps back to where it was called from. Its
/// warnings are kept, not printed, and the first of them goes to the log.
struct JpegFailure {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
    int markerTraces = 0;
    /// Why the game gave up on a file that libjpeg would have gone on reading.
    std::string refusal{};
    /// The first warning: later ones are most often what follows from it.
    std::array<char, JMSG_LENGTH_MAX> warning{};
};

[[noreturn]] void OnJpegError(j_common_ptr jpeg)
{
    std::longjmp(reinterpret_cast<JpegFailure*>(jpeg->err)->back, 1);
}

/// Keeps the first warning to be logged and counts the traces of markers, where libjpeg would print the warning.
void OnJpegEmit(j_common_ptr jpeg, int level)
{
    auto* failure = reinterpret_cast<JpegFailure*>(jpeg->err);
    if (level < 0) {
        if (failure->manager.num_warnings++ == 0) {
            failure->manager.format_message(jpeg, failure->warning.data());
        }
    } else if (level == kMarkerTraceLevel && ++failure->markerTraces > kMostJpegMarkerTraces) {
        failure->refusal = "it has more markers than any encoder writes";
        std::longjmp(failure->back, 1);
    }
}

/// Reads the JPEG's markers up to its first scan, with errors that come back to `failure`.
void BeginJpeg(jpeg_decompress_struct& jpeg, JpegFailure& failure, std::string_view bytes)
{
    jpeg.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = &OnJpegError;
    failure.manager.emit_message = &OnJpegEmit;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
}

std::string JpegMessage(jpeg_decompress_struct& jpeg)
{
    std::array<char, JMSG_LENGTH_MAX> message{};
    jpeg.err->format_message(reinterpret_cast<j_common_ptr>(&jpeg), message.data());
    return message.data();
}

/// The size that the decoder will make of the frame: libjpeg itself reads the markers up to the first scan, so no
/// reading of our own can take a different frame header from the one that it decodes.
Size MeasureJpeg(std::string_view bytes)
{
    JpegFailure failure;
    jpeg_decompress_struct jpeg{};
    Size size;
    if (setjmp(failure.back) == 0) {
        BeginJpeg(jpeg, failure, bytes);
        size = {jpeg.image_width, jpeg.image_height};
    }
    jpeg_destroy_decompress(&jpeg);
    return size;
}

/// A picture in four inks keeps the pixels that it has always had in the game: its cyan, magenta, yellow and black
/// taken as blue, green, red and alpha, with no conversion of colour. Nothing is read after the last row: libjpeg's
/// finish would go through whatever lies between it and the end marker, megabytes of it in a downloaded file, for a
/// warning.
void ReadJpegRows(jpeg_decompress_struct& jpeg, Color* pixels, bool inks)
{
    while (jpeg.output_scanline < jpeg.output_height) {
        Color* const start = pixels + std::size_t{jpeg.output_scanline} * jpeg.output_width;
        auto* row = reinterpret_cast<JSAMPROW>(start);
        jpeg_read_scanlines(&jpeg, &row, 1);
        if (inks) {
            for (Color& pixel : std::span(start, jpeg.output_width)) {
                std::swap(pixel.r, pixel.b);
            }
        }
    }
}

/// Whether the picture of several scans is whole: every coefficient of a progressive one at its full precision, or
/// every component of a sequential one in a scan that is read.
bool IsWholeJpeg(const jpeg_decompress_struct& jpeg, std::bitset<MAX_COMPONENTS>& scanned)
{
    if (jpeg.progressive_mode) {
        const auto whole = [](const int(&precisions)[DCTSIZE2]) {
            return std::ranges::all_of(precisions, [](int precision) { return precision == 0; });
        };
        return std::all_of(jpeg.coef_bits, jpeg.coef_bits + jpeg.num_components, whole);
    }
    for (const jpeg_component_info* component : std::span(jpeg.cur_comp_info, jpeg.comps_in_scan)) {
        scanned.set(component->component_index);
    }
    return static_cast<int>(scanned.count()) == jpeg.num_components;
}

/// Reads the scans of a picture of several until it is whole, and no further: neither the data after its last scan nor
/// scans that refine nothing are read. A picture whose scans stop early is read to its end, and made of what it has, as
/// libjpeg made it in one pass over the file: smoothed where its coefficients are missing, which a whole one is not.
void ReadJpegScans(jpeg_decompress_struct& jpeg, JpegFailure& failure)
{
    std::bitset<MAX_COMPONENTS> scanned;
    for (int read = jpeg_consume_input(&jpeg); read != JPEG_REACHED_EOI && read != JPEG_SUSPENDED;
         read = jpeg_consume_input(&jpeg)) {
        if (read == JPEG_REACHED_SOS && jpeg.input_scan_number > kMostJpegScans) {
            failure.refusal = fmt::format("it has more than {} scans", kMostJpegScans);
            std::longjmp(failure.back, 1);
        }
        if (read == JPEG_SCAN_COMPLETED && IsWholeJpeg(jpeg, scanned)) {
            break;
        }
    }
    jpeg_start_output(&jpeg, jpeg.input_scan_number);
}

/// libjpeg is called directly, rather than through SDL_image, so that its scans and markers can be counted as they are
/// read. It decodes the rows straight into pixels that are not filled first, with its own default options, which make
/// the same pixels that SDL_image made. A damaged scan is made grey and told as a warning; a file of more scans or
/// markers than any encoder writes is refused once it passes the limit, before the rest are read. A picture of several
/// scans is read in libjpeg's buffered form, which lets the game stop taking scans once it is whole.
Image DecodeJpeg(std::string_view bytes, Size size)
{
    // Made before the jump point, and only its pixels written after it, so that a jump back leaves it as it was.
    Image image{static_cast<int>(size.width), static_cast<int>(size.height),
                Image::Pixels(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height))};
    JpegFailure failure;
    jpeg_decompress_struct jpeg{};
    // Volatile, as it changes between the setjmp and a jump back to it.
    volatile bool decoded = false;
    if (setjmp(failure.back) == 0) {
        BeginJpeg(jpeg, failure, bytes);
        const bool inks = jpeg.num_components == 4;
        jpeg.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg.buffered_image = jpeg_has_multiple_scans(&jpeg);
        jpeg_start_decompress(&jpeg);
        if (Size(jpeg.output_width, jpeg.output_height) == size) {
            if (jpeg.buffered_image != 0) {
                ReadJpegScans(jpeg, failure);
            }
            ReadJpegRows(jpeg, image.pixels.data(), inks);
            decoded = true;
        }
    }
    if (!decoded) {
        image = {};
        LogWarning("A JPEG picture cannot be decoded: {}.",
                   !failure.refusal.empty() ? failure.refusal : JpegMessage(jpeg));
    } else if (failure.manager.num_warnings != 0) {
        LogWarning("A JPEG picture: {}.", failure.warning.data());
    }
    jpeg_destroy_decompress(&jpeg);
    return image;
}

/// The PNG is read by libpng's progressive form, which the game hands the file chunk by chunk, so that it can stop
/// after the chunk that holds the last row. The simple form, which the game used before, reads every chunk before the
/// rows in full, inflating colour profiles and text of megabytes each that it hands to no one, then inflates the
/// compressed data to its end after the last row. libpng's complaints are kept here, the first warning and the error,
/// for the log.
struct PngReading {
    Image& image;
    Size size;
    /// The last row of the last pass that holds pixels: once it is read, the picture is whole.
    int lastPass = 0;
    bool whole = false;
    std::string warning{};
    std::string error{};
};

/// The rows and columns of each pass over an interlaced picture: where the pass starts and how far it steps.
struct InterlacePass {
    unsigned x, y, dx, dy;
};
constexpr InterlacePass kInterlacePasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message)
{
    static_cast<PngReading*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp png, png_const_charp message)
{
    auto* reading = static_cast<PngReading*>(png_get_error_ptr(png));
    if (reading->warning.empty()) {
        reading->warning = message;
    }
}

/// Asks libpng for RGBA rows in the colours that the simple form makes: every kind of colour expanded to 8-bit RGBA,
/// a 16-bit picture taken in the same colours as an 8-bit one and rounded, and the file's gamma brought to sRGB. The
/// pixels are made, unfilled, only once the header's size is known to be the one measured.
void OnPngHeader(png_structp png, png_infop info)
{
    auto* reading = static_cast<PngReading*>(png_get_progressive_ptr(png));
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (Size(width, height) != reading->size) {
        png_error(png, "its header changed");
    }
    const png_byte colour = png_get_color_type(png, info);
    int transparent = 0;
    png_get_tRNS(png, info, nullptr, &transparent, nullptr);
    png_set_expand(png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) {
        png_set_gray_to_rgb(png);
    }
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    if (png_get_bit_depth(png, info) == 16) {
        png_set_scale_16(png);
    }
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && transparent == 0) {
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    }
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * sizeof(Color)) {
        png_error(png, "its rows are not made of RGBA pixels");
    }
    for (int pass = 0; pass < passes; ++pass) {
        if (width > kInterlacePasses[pass].x && height > kInterlacePasses[pass].y) {
            reading->lastPass = pass;
        }
    }
    reading->image = {static_cast<int>(width), static_cast<int>(height),
                      Image::Pixels(std::size_t{width} * std::size_t{height})};
}

/// Called for every row of every pass, with no row where the pass leaves it as it was.
void OnPngRow(png_structp png, png_bytep row, png_uint_32 number, int pass)
{
    auto* reading = static_cast<PngReading*>(png_get_progressive_ptr(png));
    Image& image = reading->image;
    if (row != nullptr) {
        png_progressive_combine_row(png, reinterpret_cast<png_bytep>(&image.pixels[std::size_t{number} * image.width]),
                                    row);
    }
    if (pass == reading->lastPass && static_cast<int>(number) == image.height - 1) {
        reading->whole = true;
    }
}

/// The chunks besides the rows that the drawing uses: the palette's transparency and the colours. libpng handles these
/// as it always does and passes over every other chunk but the critical ones.
constexpr std::string_view kTransparencyChunk = "tRNS";
constexpr png_byte kColourChunks[] = "cHRM\0gAMA\0sBIT\0sRGB";
constexpr std::size_t kChunkFraming = 12;

/// Where the chunk that starts at `at` ends, as its length tells, even past the end of the bytes.
std::size_t PngChunkEnd(std::string_view bytes, std::size_t at)
{
    return at + kChunkFraming + Word(bytes, at);
}

/// The CRC of a chunk of rows that holds none, which a file may repeat hundreds of thousands of times.
unsigned EmptyRowsCheck()
{
    static const auto kCheck = static_cast<unsigned>(crc32(0, reinterpret_cast<const Bytef*>("IDAT"), 4));
    return kCheck;
}

/// The kinds of chunk of the picture's transparency and colours, which libpng is handed the first of, by the number
/// that the four letters of their names make: a file may hold hundreds of thousands of chunks to tell apart.
constexpr unsigned kColourKinds[] = {BigEndian(kTransparencyChunk, 0, 4), BigEndian("cHRM", 0, 4),
                                     BigEndian("gAMA", 0, 4), BigEndian("sBIT", 0, 4), BigEndian("sRGB", 0, 4)};

/// The chunk's kind among those, as a bit of its own; none for another chunk.
unsigned ColourKind(std::string_view name)
{
    const auto* kind = std::ranges::find(kColourKinds, Word(name, 0));
    return kind == std::end(kColourKinds) ? 0U : 1U << static_cast<unsigned>(kind - std::begin(kColourKinds));
}

/// An ancillary chunk, named as the format names chunks, that the drawing has no use for.
bool IsUnusedPngChunk(std::string_view name)
{
    // A letter of either case; a small first letter makes the chunk ancillary.
    const auto letter = [](char c) { return static_cast<unsigned char>((c | 0x20) - 'a') < 26; };
    return name.size() == 4 && (name[0] & 0x20) != 0 && std::ranges::all_of(name, letter) && ColourKind(name) == 0;
}

/// The picture is read chunk by chunk: those before the rows that the drawing does not use are passed over by their
/// CRC alone, which is what libpng does with them, at its cost for each one of a few tens of nanoseconds. The chunks
/// before the first of the rows and the rows' own go to libpng, each chunk of rows alone, until the one that completes
/// the picture: nothing after it is read or inflated, whatever the compressed data goes on to hold. The simple form
/// read a colour profile only to check it.
Image DecodePng(std::string_view bytes, Size size)
{
    Image image;
    PngReading reading{image, size};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, &OnPngError, &OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Volatile, as it changes between the setjmp and a jump back to it.
    volatile bool read = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_set_benign_errors(png, 1);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kColourChunks, sizeof kColourChunks / 5);
        // No chunk is kept, and none can be longer than the file that holds it.
        png_set_chunk_cache_max(png, 1);
        png_set_chunk_malloc_max(png, bytes.size());
        png_set_progressive_read_fn(png, &reading, &OnPngHeader, &OnPngRow, nullptr);

        auto* const data = reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data()));
        std::size_t fed = 0;
        const auto feed = [png, info, data, &fed](std::size_t to) {
            if (to > fed) {
                png_process_data(png, info, data + fed, to - fed);
                fed = to;
            }
        };
        bool rows = false;
        // The kinds of colour chunk handed to libpng so far: a picture has one of each, and libpng keeps the first. A
        // plain number, since libpng jumps back over whatever would be destroyed.
        unsigned colours = 0;
        std::string_view last;
        // The first chunk always goes to libpng, which makes sure that it is the header.
        for (std::size_t at = PngChunkEnd(bytes, kPngSignature.size()); !reading.whole && at < bytes.size();) {
            const std::size_t end = PngChunkEnd(bytes, at);
            const std::string_view name = bytes.substr(std::min(at + 4, bytes.size()), 4);
            if (end > bytes.size()) {
                break;
            }
            const bool empty = end == at + kChunkFraming;
            const unsigned kind = ColourKind(name);
            const bool repeated = (colours & kind) != 0;
            const std::string_view named = bytes.substr(at + 4, end - at - 8);
            const auto checked = [&named, &bytes, end] {
                return crc32(0, reinterpret_cast<const Bytef*>(named.data()), static_cast<uInt>(named.size())) ==
                       Word(bytes, end - 4);
            };
            if (name == "IDAT" && !empty) {
                rows = true;
                feed(end);
                read = reading.whole;
            } else if ((!rows && (IsUnusedPngChunk(name) || repeated)) ||
                       (name == "IDAT" && last == name && Word(bytes, end - 4) == EmptyRowsCheck())) {
                // Passed over as libpng passes over them: an unused chunk, a colour chunk of a kind that libpng
                // already has, or an empty chunk of rows after another one.
                feed(at);
                // Only the first warning is kept, so a file of many damaged chunks costs no message for each.
                if (reading.warning.empty() && !checked()) {
                    OnPngWarning(png, fmt::format("{}: CRC error", name).c_str());
                }
                fed = end;
            } else if (!rows) {
                colours |= kind;
            }
            rows = rows || name == "IDAT";
            last = name;
            at = end;
        }
        // What is left tells libpng's reason for refusing a picture that is not whole.
        if (!reading.whole) {
            feed(bytes.size());
        }
    }
    if (!read) {
        image = {};
        LogWarning("A PNG picture cannot be decoded: {}.", !reading.error.empty() ? reading.error : "its rows are cut");
    } else if (!reading.warning.empty()) {
        LogWarning("A PNG picture: {}.", reading.warning);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

} // namespace

Image TakeSurface(SDL_Surface* surface)
{
    Image image;
    if (SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {
        image = {rgba->w, rgba->h, Image::Pixels(static_cast<std::size_t>(rgba->w) * rgba->h)};
        SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                          image.pixels.data(), rgba->w * static_cast<int>(sizeof(Color)));
        SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(surface);
    return image;
}

std::optional<Size> Image::Measure(std::string_view bytes)
{
    Size size;
    if (bytes.starts_with(kPngSignature) && bytes.size() >= 24) {
        size = {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    } else if (bytes.starts_with(kJpegSignature)) {
        size = MeasureJpeg(bytes);
    }
    const bool usable = !size.IsEmpty() && size.width <= kLongestSide && size.height <= kLongestSide;
    return usable ? std::optional(size) : std::nullopt;
}

Image Image::Decode(std::string_view bytes, int longestSide)
{
    const std::optional<Size> size = Measure(bytes);
    if (!size) {
        return {};
    }
    if (size->width > longestSide || size->height > longestSide) {
        LogWarning("A picture of {} x {} is refused: its sides may be {} long at most.", size->width, size->height,
                   longestSide);
        return {};
    }
    return bytes.starts_with(kPngSignature) ? DecodePng(bytes, *size) : DecodeJpeg(bytes, *size);
}

bool Image::SavePng(const std::string& path) const
{
    if (IsEmpty()) {
        return false;
    }
    // libpng's simple form keeps its complaints in the image's message rather than printing them.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    const bool saved = png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
    if (!saved) {
        LogWarning("Cannot save the picture {}: {}.", path, png.message);
    } else if ((png.warning_or_error & PNG_IMAGE_WARNING) != 0) {
        LogWarning("The picture {}: {}.", path, png.message);
    }
    png_image_free(&png);
    return saved;
}

} // namespace engine
