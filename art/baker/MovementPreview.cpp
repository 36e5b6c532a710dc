/*
 * Draws each movement of an animation file as a strip of frames. PreviewMovements parses the JSON
 * and hands each wanted movement to one Previewer, which keeps loaded pictures for all of them.
 * Strip first poses all frames, since they share one scale that depends on the farthest picture,
 * and then draws them side by side. Pose turns the tracks into matrices, reading each channel
 * through ValueAt and Eased.
 */
#include "baker/MovementPreview.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace art {
namespace {

using Json = rapidjson::Value;

constexpr int kFrames = 9;
// A reach beyond this no longer shrinks the strip; what lies farther out is clipped.
constexpr double kFarthest = 760;

// Maps the share t of the way between two keys, 0 to 1, to the share of the change. At t = 0.5,
// "in" gives 0.25, "inOut" and "linear" 0.5, and any name not listed falls to the last curve with
// 0.75. "step" holds the earlier key's value until the next key is reached.
double Eased(std::string_view ease, double t)
{
    if (ease == "step") {
        return 0;
    }
    if (ease == "in" || ease == "anticipate") {
        return t * t;
    }
    if (ease == "inOut") {
        return t * t * (3 - 2 * t);
    }
    return ease == "linear" ? t : t * (2 - t);
}

// A key is [time, value, ease], the ease being optional. Expects at least one key in a channel
// that is present, sorted by time. With keys [0, 10] and [2, 30, "in"], time 1 is a share of 0.5,
// eased to 0.25, which gives 15.
double ValueAt(const Json& track, const char* channel, double time, double neutral)
{
    if (!track["keys"].HasMember(channel)) {
        return neutral;
    }
    const auto keys = track["keys"][channel].GetArray();
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const Json& key) { return key[0].GetDouble() > time; });
    // Before the first key its value holds, and from the last key on the last value does.
    if (next == keys.begin() || next == keys.end()) {
        return (*(next == keys.end() ? next - 1 : next))[1].GetDouble();
    }
    const Json& from = *(next - 1);
    const Json& to = *next;
    // Here from's time <= time < to's time, so the divisor is above zero.
    const double share = (time - from[0].GetDouble()) / (to[0].GetDouble() - from[0].GetDouble());
    // The ease belongs to the key being approached, not to the one left behind.
    return std::lerp(from[1].GetDouble(), to[1].GetDouble(),
                     Eased(to.Size() > 2 ? to[2].GetString() : "linear", share));
}

/// A picture as one frame shows it, y down.
struct Placed {
    // Borrowed from m_mapPictures, and null while the entry is just a pivot.
    cairo_surface_t* picture;
    cairo_matrix_t matrix;
    double opacity;
    bool additive;
};

class Previewer {
public:
    explicit Previewer(fs::path resources) : m_resources(std::move(resources)) {}

    Surface Strip(const Json& movement, int width)
    {
        std::vector<std::vector<Placed>> frames;
        double reach = 30;
        for (int i = 0; i < kFrames; ++i) {
            // Dividing by kFrames - 1 puts the last frame at the very end: a length of 2 s gives
            // 0, 0.25 and so on up to 2.
            frames.push_back(Pose(movement, movement["length"].GetDouble() * i / (kFrames - 1)));
            for (const Placed& placed : frames.back()) {
                reach = std::max(reach, Reach(placed));
            }
        }
        const int cell = width / kFrames;
        // Never enlarges. A width of 1580 gives cells of 175, so a reach of 300 is scaled by 87.5
        // / 300, about 0.29. The height below shrinks for small movements: a reach of 30 gives 60
        // pixels.
        const double scale = std::min(1.0, cell / 2.0 / std::min(reach, kFarthest));
        const int height = std::min(cell, static_cast<int>(2 * reach));
        Surface strip = NewSurface(width, height);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // A new canvas for each frame, so that translations and clips do not add up.
            const Canvas canvas = NewCanvas(strip);
            cairo_translate(canvas.get(), (static_cast<double>(i) + 0.5) * cell, height / 2.0);
            // Leaves one pixel free on each side of the cell, which separates neighbouring frames.
            cairo_rectangle(canvas.get(), 1 - cell / 2.0, -height / 2.0, cell - 2, height);
            cairo_clip(canvas.get());
            DrawFrame(canvas.get(), frames[i], scale);
        }
        return strip;
    }

private:
    // Measures the middles of the four edges, not the corners, from the origin. A picture of 100 x
    // 40 centred there reaches 50.
    static double Reach(const Placed& placed)
    {
        double reach = 0;
        for (const auto& [across, down] : {std::pair{0.0, 0.5}, {1.0, 0.5}, {0.5, 0.0}, {0.5, 1.0}}) {
            double x = across * cairo_image_surface_get_width(placed.picture);
            double y = down * cairo_image_surface_get_height(placed.picture);
            cairo_matrix_transform_point(&placed.matrix, &x, &y);
            reach = std::max({reach, std::abs(x), std::abs(y)});
        }
        return reach;
    }

    static void DrawFrame(cairo_t* canvas, const std::vector<Placed>& frame, double scale)
    {
        cairo_set_source_rgb(canvas, 0.2, 0.2, 0.38);
        cairo_paint(canvas);
        cairo_set_source_rgb(canvas, 0.5, 0.5, 0.7);
        // The cross is drawn before the scaling, so it stays 17 pixels wide in every strip.
        cairo_rectangle(canvas, -8, 0, 17, 1);
        cairo_rectangle(canvas, 0, -8, 1, 17);
        cairo_fill(canvas);
        cairo_scale(canvas, scale, scale);
        for (const Placed& placed : frame) {
            cairo_save(canvas);
            cairo_transform(canvas, &placed.matrix);
            cairo_set_operator(canvas, placed.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
            cairo_set_source_surface(canvas, placed.picture, 0, 0);
            cairo_paint_with_alpha(canvas, placed.opacity);
            cairo_restore(canvas);
        }
    }

    // The map owns the surface; the pointer stays valid as long as the Previewer.
    cairo_surface_t* Picture(const std::string& path)
    {
        if (!m_mapPictures.contains(path)) {
            m_mapPictures.emplace(path, LoadImage(m_resources / path));
        }
        return m_mapPictures.at(path).get();
    }

    std::vector<Placed> Pose(const Json& movement, double time)
    {
        std::vector<Placed> pivots;
        std::vector<Placed> visible;
        for (const Json& track : movement["tracks"].GetArray()) {
            const int parent = track["parent"].GetInt();
            // A track's parent must come earlier in the list, or at() throws. The child starts
            // from a copy of the parent's matrix and opacity, so both carry down the chain.
            Placed placed = parent < 0 ? Placed{nullptr, {1, 0, 0, 1, 0, 0}, 1, false}
                                       : pivots.at(static_cast<std::size_t>(parent));
            cairo_matrix_t& matrix = placed.matrix;
            // The data has y up and cairo has y down, hence the minus.
            cairo_matrix_translate(&matrix, ValueAt(track, "x", time, 0), -ValueAt(track, "y", time, 0));
            cairo_matrix_rotate(&matrix, ValueAt(track, "rotation", time, 0) * std::numbers::pi / 180);
            cairo_matrix_scale(&matrix, ValueAt(track, "scaleX", time, 1), ValueAt(track, "scaleY", time, 1));
            placed.opacity *= ValueAt(track, "opacity", time, 1);
            // Stored before the anchor is applied below: children hang from the pivot, not from
            // the picture's corner.
            pivots.push_back(placed);

            // The determinant is the factor by which areas grow. A scale of 0 makes the matrix
            // singular, which would put the cairo context in an error state and stop all later
            // drawing on it.
            const bool hasArea = std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) > 1e-4;
            if (track.HasMember("picture") && hasArea && placed.opacity > 0.01) {
                placed.picture = Picture(track["picture"].GetString());
                placed.additive = track["additive"].GetBool();
                // The anchor is a fraction measured from the lower left corner. For 100 x 40
                // pixels and the anchor (0.5, 0), the picture moves by (-50, -40), so the middle
                // of its lower edge lies on the pivot.
                cairo_matrix_translate(
                    &matrix, -track["anchor"][0].GetDouble() * cairo_image_surface_get_width(placed.picture),
                    (track["anchor"][1].GetDouble() - 1) * cairo_image_surface_get_height(placed.picture));
                visible.push_back(placed);
            }
        }
        return visible;
    }

    fs::path m_resources;
    std::map<std::string, Surface> m_mapPictures;
};

} // namespace

std::vector<MovementPreview> PreviewMovements(const fs::path& resources, const std::string& file, int only, int width)
{
    std::vector<MovementPreview> previews;
    rapidjson::Document document;
    if (document.Parse(ReadFile(resources / file).c_str()).HasParseError() || !document.IsObject() ||
        !document.HasMember("movements")) {
        return previews;
    }
    Previewer previewer(resources);
    int index = 0;
    for (const Json& movement : document["movements"].GetArray()) {
        if (only < 0 || only == index) {
            previews.push_back({previewer.Strip(movement, width),
                                fmt::format("movement {}, {} s, {}", index, movement["length"].GetDouble(),
                                            movement["loop"].GetBool() ? "loops" : "once")});
        }
        // Counts skipped movements too, so a caption shows the position in the file.
        ++index;
    }
    return previews;
}

} // namespace art
