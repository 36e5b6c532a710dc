#include "engine/render/Image.h"

#include "engine/render/SdlImage.h"
#include "engine/services/Log.h"

#include <SDL_image.h>
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr unsigned kLongestSide = 8192;

unsigned BigEndian(std::string_view bytes, std::size_t offset, std::size_t length)
{
    unsigned value = 0;
    for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
        value = value << 8 | byte;
    }
    return value;
}

Size MeasureJpeg(std::string_view bytes)
{
    constexpr unsigned kBaselineFrame = 0xffc0;
    constexpr unsigned kProgressiveFrame = 0xffc2;
    for (std::size_t at = kJpegSignature.size(); at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        if (const unsigned marker = BigEndian(bytes, at, 2); marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
    }
    return {};
}

/// A PNG being read from memory. libpng would print its complaints to standard error by itself, so they come here;
/// the reason it gave up is copied into a plain buffer, since it jumps back over the frames in between.
struct PngReading {
    std::string_view bytes;
    std::size_t at = 0;
    std::array<char, 200> failure{};
};

void ReadPngBytes(png_structp png, png_bytep into, std::size_t length)
{
    auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
    if (length > reading->bytes.size() - reading->at) {
        png_error(png, "the data ends early");
    }
    std::memcpy(into, reading->bytes.data() + reading->at, length);
    reading->at += length;
}

void OnPngError(png_structp png, png_const_charp message)
{
    auto* reading = static_cast<PngReading*>(png_get_error_ptr(png));
    std::snprintf(reading->failure.data(), reading->failure.size(), "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp /*png*/, png_const_charp message)
{
    LogWarning("A PNG picture: {}.", message);
}

/// Reads every row as 8-bit RGBA into rows that the caller made for the size in the header. Nothing here may need
/// destroying: an error jumps straight back to the setjmp.
bool ReadPngRows(png_structp png, png_infop info, png_bytepp rows, const Image& image)
{
    // libpng gives up by jumping back to here.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_info(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto width = static_cast<png_uint_32>(image.width);
    if (png_get_image_width(png, info) != width || png_get_image_height(png, info) != png_uint_32(image.height) ||
        png_get_rowbytes(png, info) != width * sizeof(Color)) {
        png_error(png, "the picture is not the size that its header gives");
    }
    png_read_image(png, rows);
    return true;
}

Image DecodePng(std::string_view bytes, Size size)
{
    const auto width = static_cast<std::size_t>(size.width);
    const auto height = static_cast<std::size_t>(size.height);
    Image image{static_cast<int>(width), static_cast<int>(height), std::vector<Color>(width * height)};
    std::vector<png_bytep> rows(height);
    for (std::size_t row = 0; row < height; ++row) {
        rows[row] = reinterpret_cast<png_bytep>(&image.pixels[row * width]);
    }
    PngReading reading{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, &OnPngError, &OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info) {
        png_set_read_fn(png, &reading, &ReadPngBytes);
    } else {
        std::snprintf(reading.failure.data(), reading.failure.size(), "%s", "there is no memory for it");
    }
    const bool read = info && ReadPngRows(png, info, rows.data(), image);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        LogWarning("A PNG picture cannot be decoded: {}.", reading.failure.data());
        return {};
    }
    return image;
}

} // namespace

Image TakeSurface(SDL_Surface* surface)
{
    Image image;
    if (SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {
        image = {rgba->w, rgba->h, std::vector<Color>(static_cast<std::size_t>(rgba->w) * rgba->h)};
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

Image Image::Decode(std::string_view bytes)
{
    const std::optional<Size> size = Measure(bytes);
    if (!size) {
        return {};
    }
    if (bytes.starts_with(kPngSignature)) {
        return DecodePng(bytes, *size);
    }
    return TakeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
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
