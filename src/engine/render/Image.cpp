#include "engine/render/Image.h"

#include "engine/render/SdlImage.h"
#include "engine/services/Log.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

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

/// libjpeg gives up by calling a function that must not return: this one jumps back to where the header was asked
/// for. Its warnings are left to the decoder's own run, which keeps them quiet too.
struct JpegFailure {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void OnJpegError(j_common_ptr jpeg)
{
    std::longjmp(reinterpret_cast<JpegFailure*>(jpeg->err)->back, 1);
}

void OnJpegMessage(j_common_ptr /*jpeg*/) {}

/// The size that the decoder will make of the frame: libjpeg itself reads the markers up to the first scan, so no
/// reading of our own can take a different frame header from the one that it decodes.
Size MeasureJpeg(std::string_view bytes)
{
    JpegFailure failure;
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = &OnJpegError;
    failure.manager.output_message = &OnJpegMessage;
    Size size;
    if (setjmp(failure.back) == 0) {
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg, TRUE);
        size = {jpeg.image_width, jpeg.image_height};
    }
    jpeg_destroy_decompress(&jpeg);
    return size;
}

/// libpng's simple form keeps its complaints in the image's message rather than printing them, and writes the rows
/// into pixels that are not filled first: a picture costs the memory of the rows that its data really holds.
Image DecodePng(std::string_view bytes, Size size)
{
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
