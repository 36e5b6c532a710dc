/*
 * Turns SVG documents and image files into cairo surfaces, and surfaces into PNG or JPEG bytes.
 * Cairo keeps a pixel as one 32-bit number with its colours already multiplied by alpha, while a
 * pixbuf keeps separate bytes with plain colours, so loading multiplies and encoding divides
 * again. Failures of the libraries become exceptions, and owning pointers release what was made
 * until then.
 */
#include "render/Image.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace art {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

// Takes over the error: the message is copied first, because freeing the error frees it too.
void ThrowIf(GError* error)
{
    if (error != nullptr) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

/// Calls `visit(surfacePixel, pixbufPixel)` for every pixel of two images of one size.
template <typename Visit>
void ForEachPixel(const Surface& surface, GdkPixbuf* pixbuf, Visit visit)
{
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int width = gdk_pixbuf_get_width(pixbuf);
    for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y) {
        // Rows are found by their stride, since either image may pad them.
        auto* packed = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                                        y * cairo_image_surface_get_stride(surface.get()));
        guchar* plain = gdk_pixbuf_get_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf);
        for (int x = 0; x < width; ++x) {
            visit(packed[x], plain + x * channels);
        }
    }
}

} // namespace

Surface NewSurface(int width, int height)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    // Cairo reports a failure through the status of the surface and does not return null, so a
    // null check would miss it.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("no picture can be " + std::to_string(width) + " x " + std::to_string(height));
    }
    return surface;
}

Canvas NewCanvas(const Surface& surface)
{
    return {cairo_create(surface.get()), cairo_destroy};
}

Surface RenderSvg(const std::string& document, int width, int height)
{
    GError* error = nullptr;
    const Owned<GInputStream> stream(
        g_memory_input_stream_new_from_data(document.data(), static_cast<gssize>(document.size()), nullptr),
        g_object_unref);
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    ThrowIf(error);

    Surface surface = NewSurface(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The temporary canvas lives until this call is over and is gone before the surface is handed
    // on.
    rsvg_handle_render_document(handle.get(), NewCanvas(surface).get(), &viewport, &error);
    ThrowIf(error);
    return surface;
}

Surface LoadImage(const std::string& file)
{
    GError* error = nullptr;
    const Owned<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_file(file.c_str(), &error), g_object_unref);
    ThrowIf(error);
    Surface surface = NewSurface(gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()));
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf.get());
    ForEachPixel(surface, pixbuf.get(), [hasAlpha](std::uint32_t& packed, const guchar* plain) {
        const std::uint32_t alpha = hasAlpha ? plain[3] : 255;
        // Red 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
        packed = alpha << 24 | plain[0] * alpha / 255 << 16 | plain[1] * alpha / 255 << 8 | plain[2] * alpha / 255;
    });
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

std::string Encode(const Surface& surface, const std::string& format)
{
    // Finishes any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    const bool isPng = format == "png";
    const Owned<GdkPixbuf> pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, isPng, 8,
                                                 cairo_image_surface_get_width(surface.get()),
                                                 cairo_image_surface_get_height(surface.get())),
                                  g_object_unref);
    ForEachPixel(surface, pixbuf.get(), [isPng](std::uint32_t packed, guchar* plain) {
        const std::uint32_t alpha = packed >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = packed >> (16 - 8 * channel) & 0xff;
            // Rounds to nearest: 100 at alpha 128 gives 199, so a round trip can lose a step.
            // Alpha 0 has no colour to restore and would divide by zero; the cap keeps the result
            // within a byte.
            plain[channel] = static_cast<guchar>(alpha == 0 ? 0 : std::min(255u, (value * 255 + alpha / 2) / alpha));
        }
        // A JPEG has three bytes to a pixel, so a fourth would land in the next one. Its alpha is
        // dropped.
        if (isPng) {
            plain[3] = static_cast<guchar>(alpha);
        }
    });

    GError* error = nullptr;
    gchar* buffer = nullptr;
    gsize size = 0;
    // The options are pairs of key and value, closed by the null pointer.
    gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, format.c_str(), &error, isPng ? "compression" : "quality",
                              isPng ? "2" : "92", nullptr);
    ThrowIf(error);
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

} // namespace art
