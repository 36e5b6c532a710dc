#include "engine/render/Image.h"

#include "engine/render/SdlImage.h"

#include <SDL_image.h>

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
    if (!Measure(bytes)) {
        return {};
    }
    return TakeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

bool Image::SavePng(const std::string& path) const
{
    if (IsEmpty()) {
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                           width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace engine
