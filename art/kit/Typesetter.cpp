/*
 * Turns text into SVG path data that can be scaled to any size, and remembers each result. SetType
 * passes a request to one process-wide Typesetter, whose Set looks it up by text, wrap width and
 * alignment and calls LayOut only for a new combination. LayOut configures a shared Pango layout,
 * measures its lines and adds their outlines to the path of a shared cairo canvas, which PathData
 * then writes out as a string. The layout, canvas and cache are shared by all callers, so one
 * mutex covers the whole of Set.
 */
#include "kit/Typesetter.h"

#include "kit/Packages.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace art {
namespace {

// Cairo numbers move, line, curve and close from 0 to 3, so the type indexes "MLCZ" directly. The
// length of an element counts its header: a curve has length 4 and writes three points, a close
// has length 1 and writes none. One decimal is a thousandth of the em at size 100.
std::string PathData(cairo_t* canvas)
{
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(canvas),
                                                                            cairo_path_destroy);
    std::string data;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        data += "MLCZ"[path->data[i].header.type];
        for (int k = 1; k < path->data[i].header.length; ++k) {
            fmt::format_to(std::back_inserter(data), "{:.1f} {:.1f} ", path->data[i + k].point.x,
                           path->data[i + k].point.y);
        }
    }
    return data;
}

/// One layout, used by one thread at a time, and everything that it has set.
class Typesetter {
public:
    Typesetter()
    {
        // The null config is Fontconfig's current one. Without this step the family named below
        // could silently fall back to the next in its list, hence the exception.
        if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(packages::DisplayFace().c_str()))) {
            throw std::runtime_error("cannot load " + packages::DisplayFace() + "; run npm ci");
        }
        // Unbounded, because letters that lie outside a surface are left out of its paths.
        cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        m_pCanvas = cairo_create(surface);
        // The canvas holds its own reference, so this gives up only the local one.
        cairo_surface_destroy(surface);

        // Hinting would fit outlines and advances to the pixel grid at size 100, and that
        // distortion would remain at every scale.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(m_pCanvas, options);
        cairo_font_options_destroy(options);

        m_pLayout = pango_cairo_create_layout(m_pCanvas);
        PangoFontDescription* face = pango_font_description_from_string("Lilita One, WenQuanYi Micro Hei, Sans,");
        pango_font_description_set_absolute_size(face, kEm * PANGO_SCALE);
        pango_layout_set_font_description(m_pLayout, face);
        pango_font_description_free(face);
    }

    const Typeset& Set(const std::string& text, int wrapWidth, Align align)
    {
        const std::scoped_lock lock(m_mutex);
        // A new key gets an empty entry first, which is filled before the lock is released.
        const auto [entry, isNew] = m_mapSet.try_emplace({text, wrapWidth, align});
        if (isNew) {
            entry->second = LayOut(text, wrapWidth, align);
        }
        // Map nodes don't move and entries are not erased, so the reference outlives the lock and
        // later insertions.
        return entry->second;
    }

private:
    // Uses the logical extents, which are the advance widths, so ink that overhangs a line's ends
    // is not counted.
    double LineWidth(int line) const
    {
        PangoRectangle extents;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(m_pLayout, line), nullptr, &extents);
        return pango_units_to_double(extents.width);
    }

    /// The face's own space is so narrow that outlines close it.
    void WidenSpaces(const std::string& text)
    {
        constexpr int kExtra = 9;
        PangoAttrList* attributes = pango_attr_list_new();
        // Pango wants byte offsets, which is what find returns; in UTF-8 a space byte is never
        // part of another letter. "a b c" gets the ranges 1 to 2 and 3 to 4.
        for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
            PangoAttribute* spacing = pango_attr_letter_spacing_new(kExtra * PANGO_SCALE);
            spacing->start_index = static_cast<guint>(at);
            spacing->end_index = spacing->start_index + 1;
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, spacing);
        }
        pango_layout_set_attributes(m_pLayout, attributes);
        pango_attr_list_unref(attributes);
    }

    // Needs the mutex held. Text, attributes and width must all be set before lines are counted,
    // as each can move the breaks.
    Typeset LayOut(const std::string& text, int wrapWidth, Align align)
    {
        pango_layout_set_text(m_pLayout, text.c_str(), -1);
        WidenSpaces(text);
        pango_layout_set_width(m_pLayout, wrapWidth > 0 ? wrapWidth * PANGO_SCALE : -1);
        Typeset set;
        set.lines = pango_layout_get_line_count(m_pLayout);
        set.hasUnknownLetters = pango_layout_get_unknown_glyphs_count(m_pLayout) > 0;
        for (int line = 0; line < set.lines; ++line) {
            set.width = std::max(set.width, LineWidth(line));
        }
        // Drops the outlines of the previous text, which would otherwise precede these.
        cairo_new_path(m_pCanvas);
        for (int line = 0; line < set.lines; ++line) {
            // Lines are aligned within the widest one, not within `wrapWidth`, so all widths must
            // be known first. With a widest line of 300, a line of 200 starts at 0, 50 or 100 for
            // an Align value of 0, 1 or 2. The third baseline is at 232.
            cairo_move_to(m_pCanvas, (set.width - LineWidth(line)) * static_cast<int>(align) / 2, line * kLinePitch);
            pango_cairo_layout_line_path(m_pCanvas, pango_layout_get_line_readonly(m_pLayout, line));
        }
        set.pathData = PathData(m_pCanvas);
        return set;
    }

    std::mutex m_mutex;
    cairo_t* m_pCanvas = nullptr;
    PangoLayout* m_pLayout = nullptr;
    std::map<std::tuple<std::string, int, Align>, Typeset> m_mapSet;
};

} // namespace

// The first call builds the Typesetter, under the language's guard for local statics. If that
// throws, the next call tries again.
const Typeset& SetType(const std::string& text, int wrapWidth, Align align)
{
    // Never destroyed: its fonts belong to libraries that shut down in their own order.
    static Typesetter& typesetter = *new Typesetter;
    return typesetter.Set(text, wrapWidth, align);
}

} // namespace art
