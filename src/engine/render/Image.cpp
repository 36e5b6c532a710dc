#include "engine/render/Image.h"

#include "engine/render/SdlImage.h"
#include "engine/services/Log.h"

#include <SDL_surface.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <span>

// libjpeg's header needs FILE declared before it.
#include <jpeglib.h>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

unsigned BigEndian(std::string_view bytes, std::size_t offset, std::size_t length)
{
    unsigned value = 0;
    for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
        value = value << 8 | byte;
    }
    return value;
}

/// A progressive JPEG written by an encoder has about ten scans. libjpeg goes through every block again for each one
/// and sets no limit of its own, so a small file of thousands of empty scans would hold the game's thread for seconds.
constexpr int kMostJpegScans = 100;

/// libjpeg gives up by calling a function that must not return: this one jumps back to where it was called from. Its
/// warnings are kept, not printed, and the first of them goes to the log.
struct JpegFailure {
    jpeg_error_mgr manager{};
    jpeg_progress_mgr progress{};
    std::jmp_buf back{};
    bool tooManyScans = false;
    /// The first warning: later ones are most often what follows from it.
    std::array<char, JMSG_LENGTH_MAX> warning{};
};

[[noreturn]] void OnJpegError(j_common_ptr jpeg)
{
    std::longjmp(reinterpret_cast<JpegFailure*>(jpeg->err)->back, 1);
}

/// Keeps the first warning to be logged and drops the trace, where libjpeg would print the warning.
void OnJpegEmit(j_common_ptr jpeg, int level)
{
    if (level < 0) {
        auto* failure = reinterpret_cast<JpegFailure*>(jpeg->err);
        if (failure->manager.num_warnings++ == 0) {
            failure->manager.format_message(jpeg, failure->warning.data());
        }
    }
}

/// Called as each row of blocks is read, in every scan.
void OnJpegProgress(j_common_ptr jpeg)
{
    auto* failure = reinterpret_cast<JpegFailure*>(jpeg->err);
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > kMostJpegScans) {
        failure->tooManyScans = true;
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
/// taken as blue, green, red and alpha, with no conversion of colour.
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
    jpeg_finish_decompress(&jpeg);
}

/// libjpeg is called directly, rather than through SDL_image, so that its scans can be counted as they are read. It
/// decodes the rows straight into pixels that are not filled first, with its own default options, which make the same
/// pixels that SDL_image made. A damaged scan is made grey and told as a warning; a file of more scans than any encoder
/// writes is refused once it passes the limit, before the rest are read.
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
        failure.progress.progress_monitor = &OnJpegProgress;
        jpeg.progress = &failure.progress;
        const bool inks = jpeg.num_components == 4;
        jpeg.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        if (Size(jpeg.output_width, jpeg.output_height) == size) {
            ReadJpegRows(jpeg, image.pixels.data(), inks);
            decoded = true;
        }
    }
    if (!decoded) {
        image = {};
        LogWarning("A JPEG picture cannot be decoded: {}.",
                   failure.tooManyScans ? fmt::format("it has more than {} scans", kMostJpegScans) : JpegMessage(jpeg));
    } else if (failure.manager.num_warnings != 0) {
        LogWarning("A JPEG picture: {}.", failure.warning.data());
    }
    jpeg_destroy_decompress(&jpeg);
    return image;
}

/// libpng's simple form inflates every compressed text chunk, up to megabytes each, before the first row, and hands the
/// text to no one. Its limits on a chunk's size and its choice of the chunks to skip belong to the full form, which the
/// simple one keeps out of reach. A file that holds text is therefore read through a copy without those chunks, each of
/// which stands whole with its own check, so that a picture costs the rows that it holds. A file without text, as every
/// game file is, is read from its own bytes. A chunk that runs past the end is left for libpng to refuse.
std::optional<std::string> WithoutText(std::string_view bytes)
{
    constexpr std::string_view kTextChunks[] = {"tEXt", "zTXt", "iTXt"};
    constexpr std::size_t kFraming = 12;
    std::optional<std::string> copy;
    std::size_t at = kPngSignature.size();
    while (at + kFraming <= bytes.size()) {
        const std::size_t next = at + kFraming + BigEndian(bytes, at, 4);
        if (next > bytes.size()) {
            break;
        }
        if (std::ranges::find(kTextChunks, bytes.substr(at + 4, 4)) != std::end(kTextChunks)) {
            if (!copy) {
                copy.emplace(bytes.substr(0, at));
            }
        } else if (copy) {
            copy->append(bytes.substr(at, next - at));
        }
        at = next;
    }
    if (copy) {
        copy->append(bytes.substr(at));
    }
    return copy;
}

/// libpng's simple form keeps its complaints in the image's message rather than printing them, and writes the rows
/// into pixels that are not filled first: a picture costs the memory of the rows that its data really holds.
Image DecodePng(std::string_view bytes, Size size)
{
    const std::optional<std::string> withoutText = WithoutText(bytes);
    if (withoutText) {
        bytes = *withoutText;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image image;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) != 0 &&
        Size(png.width, png.height) == size) {
        png.format = PNG_FORMAT_RGBA;
        // A 16-bit picture is in the same colours as an 8-bit one, not in linear light; it is rounded to 8 bits.
        png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        image = {static_cast<int>(png.width), static_cast<int>(png.height),
                 Image::Pixels(static_cast<std::size_t>(png.width) * png.height)};
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
            image = {};
        }
    }
    if (image.IsEmpty()) {
        LogWarning("A PNG picture cannot be decoded: {}.", png.message);
    } else if ((png.warning_or_error & PNG_IMAGE_WARNING) != 0) {
        LogWarning("A PNG picture: {}.", png.message);
    }
    png_image_free(&png);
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
