/*
 * Lays baked pictures and movement strips out on one PNG. AddTiles collects a Tile for each match,
 * ContactSheet sorts them by height, Arrange gives them positions and the sheet its height, and
 * Draw paints each with its two caption lines. Sizes come from Tile's Width and Height, which
 * include the scale, so the scale must be final before arranging.
 */
#include "baker/Sheet.h"

#include "baker/MovementPreview.h"
#include "render/Image.h"

#include <fmt/format.h>

#include <algorithm>

namespace art {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kLargestTile = 520;
constexpr int kNarrowestCell = 110;
constexpr int kCaptionHeight = 30;
constexpr int kGap = 10;

struct Tile {
    Surface picture;
    std::string name;
    std::string detail;
    double scale = 1;
    int x = 0;
    int y = 0;

    int Width() const { return static_cast<int>(cairo_image_surface_get_width(picture.get()) * scale); }
    int Height() const { return static_cast<int>(cairo_image_surface_get_height(picture.get()) * scale); }
};

Tile PictureTile(const fs::path& file)
{
    Tile tile{LoadImage(file), file.stem(), {}};
    // Taken while scale is still 1, so the caption tells the picture's real size.
    tile.detail = fmt::format("{} x {}", tile.Width(), tile.Height());
    // The longer side is limited and nothing is enlarged: 1040 x 260 gets a scale of 0.5 and is
    // shown as 520 x 130.
    tile.scale = std::min(1.0, static_cast<double>(kLargestTile) / std::max(tile.Width(), tile.Height()));
    return tile;
}

void AddTiles(std::vector<Tile>& tiles, const fs::path& resources, const std::string& request)
{
    const std::size_t colon = request.find(':');
    const std::string prefix = request.substr(0, colon);
    // "Name.ExportJson:3" gives the prefix "Name.ExportJson" and movement 3, counted from 0.
    // Without a colon, -1 asks for all. stoi throws if no number follows the colon.
    const int only = colon == std::string::npos ? -1 : std::stoi(request.substr(colon + 1));
    for (const std::string& file : FilesUnder(resources)) {
        if (!file.starts_with(prefix)) {
            continue;
        }
        if (file.ends_with(".png") || file.ends_with(".jpg")) {
            tiles.push_back(PictureTile(resources / file));
        } else if (file.ends_with(".ExportJson") || file.ends_with(".json")) {
            // The strip is as wide as the sheet less a gap on both sides, so it exactly fills a
            // row in Arrange.
            for (MovementPreview& preview : PreviewMovements(resources, file, only, kSheetWidth - 2 * kGap)) {
                tiles.push_back({std::move(preview.strip), fs::path(file).stem(), preview.caption});
            }
        }
    }
}

/// Places the tiles in rows and gives the sheet's height.
int Arrange(std::vector<Tile>& tiles)
{
    int x = kGap;
    int y = kGap;
    int bottom = kGap;
    for (Tile& tile : tiles) {
        // Leaves about 7 pixels for each byte of the name, so that a long name does not run into
        // the next tile.
        const int width = std::max({tile.Width(), kNarrowestCell, static_cast<int>(tile.name.size()) * 7});
        // Three tiles of 520 fit: they start at 10, 540 and 1070, and 1070 + 520 + 10 is exactly
        // 1600. A fourth starts a new row at bottom, the lowest edge so far with caption and gap.
        if (x + width + kGap > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        tile.x = x;
        tile.y = y;
        x += width + kGap;
        bottom = std::max(bottom, y + tile.Height() + kCaptionHeight + kGap);
    }
    return bottom;
}

void Draw(cairo_t* canvas, const Tile& tile)
{
    cairo_save(canvas);
    cairo_translate(canvas, tile.x, tile.y);
    cairo_set_source_rgb(canvas, 0.33, 0.36, 0.55);
    cairo_rectangle(canvas, 0, 0, tile.Width(), tile.Height());
    cairo_fill(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_set_font_size(canvas, 11);
    // The two baselines, 13 and 26 below the picture, lie within kCaptionHeight. The text is drawn
    // before the scaling, so it has the same size under every tile.
    cairo_move_to(canvas, 0, tile.Height() + 13);
    cairo_show_text(canvas, tile.name.c_str());
    cairo_move_to(canvas, 0, tile.Height() + 26);
    cairo_show_text(canvas, tile.detail.c_str());
    cairo_scale(canvas, tile.scale, tile.scale);
    cairo_set_source_surface(canvas, tile.picture.get(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

} // namespace

std::string ContactSheet(const fs::path& resources, const std::vector<std::string>& prefixes)
{
    std::vector<Tile> tiles;
    for (const std::string& prefix : prefixes) {
        AddTiles(tiles, resources, prefix);
    }
    if (tiles.empty()) {
        throw std::runtime_error("nothing is baked under that prefix");
    }
    // Like heights side by side waste the least room; the strips of an animation keep their order.
    std::ranges::stable_sort(tiles, std::greater(),
                             [](const Tile& tile) { return tile.Width() > kLargestTile ? -1 : tile.Height() / 60; });
    // Arrange must run before the drawing: it sets the positions that Draw reads, and its result
    // is the sheet's height.
    const Surface sheet = NewSurface(kSheetWidth, Arrange(tiles));
    const Canvas canvas = NewCanvas(sheet);
    cairo_set_source_rgb(canvas.get(), 0.27, 0.3, 0.47);
    cairo_paint(canvas.get());
    for (const Tile& tile : tiles) {
        Draw(canvas.get(), tile);
    }
    return Encode(sheet, "png");
}

} // namespace art
