/*
 * Turns level records and playtest text into two pictures: a PNG sheet of small boards and an SVG
 * plot of win rates. On the sheet, later rectangles cover earlier ones on one pixel canvas, so
 * drawing order decides what stays visible: cells first, then conveyor marks, then paddles,
 * transports and ribbons. The plot is built from the parsed playtest lines and asks the level
 * table just for the difficulty behind each dot. A level that the table lacks leaves an empty
 * place on the sheet and counts as difficulty 0 on the curve.
 */
#include "levelgen/Pictures.h"

#include "base/BoardGeometry.h"
#include "base/LayerTypes.h"
#include "engine/render/Image.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <set>

namespace levelgen {
namespace {

constexpr int kCell = 9;
// Taken out of the cell's nine pixels, so a square is 8 by 8 while the pitch stays 9.
constexpr int kGap = 1;
constexpr int kBoardsARow = 10;
// Ten cells take 90 pixels; the other 12 hold the ribbon below and the bar at the right, both
// ending 5 pixels past the board, and the space to the next board.
constexpr int kBoardBox = 10 * kCell + 12;

using engine::Color;

const Color kBackground{40, 36, 64};
const Color kOpen{238, 228, 204};

// Codes without a case fall through to the open cell's colour, so a new layer type looks like a
// bare cell until it gets a case here.
Color LayerColor(int code)
{
    using namespace BlockType;
    switch (code) {
    case Chocolate1:
    case Chocolate2:
    case Chocolate3:
    // Red falls by 15 with each step of the code, which tells the four apart; the formula needs
    // codes of at most 8, where red reaches 0.
    case Chocolate4: return {120 - 15 * code, 72, 40};
    case Ice: return {170, 220, 250};
    case DoubleIce: return {90, 170, 235};
    case Lock:
    case DoubleLock: return {150, 150, 160};
    case BeeCover:
    case DoubleBeeCover: return {245, 200, 60};
    case TimeBomb: return {220, 50, 50};
    case LuckySack: return {240, 140, 40};
    case Key: return {255, 215, 0};
    case SnailCat: return {240, 120, 190};
    case Stone: return {110, 110, 120};
    case Fruit: return {200, 30, 80};
    case ColorStone: return {160, 80, 220};
    case StatueCover:
    case DoubleStatueCover: return {215, 185, 120};
    case SweetBox: return {130, 60, 170};
    case Slime:
    case DoubleSlime: return {100, 200, 80};
    case MoveBean:
    case TimeBean: return {40, 150, 60};
    case TripleRocket: return {40, 200, 210};
    case Pillar:
    case DoublePillar: return {70, 70, 80};
    case Diamond:
    case Diamond2:
    case Diamond3:
    case MoonGrass:
    case MoonGrass2:
    case MoonGrass3: return {60, 160, 150};
    default: return kOpen;
    }
}

class Canvas {
public:
    Canvas(int width, int height) { m_image = {width, height, engine::Image::Pixels(width * height, kBackground)}; }
    // Clips the rectangle to the image, so marks that stick out past a board's edge can't write
    // outside the pixel array; a size of zero or less paints nothing.
    void Fill(int x, int y, int w, int h, Color color)
    {
        for (int yy = std::max(0, y); yy < std::min(m_image.height, y + h); ++yy)
            for (int xx = std::max(0, x); xx < std::min(m_image.width, x + w); ++xx)
                m_image.pixels[yy * m_image.width + xx] = color;
    }
    const engine::Image& Image() const { return m_image; }

private:
    engine::Image m_image;
};

void DrawBoard(Canvas& canvas, const StageInfo& level, int x0, int y0)
{
    const BoardShape shape = ShapeOfBlankType(level.BlankType);
    // Collected before the cells are drawn, because a conveyor may also run over positions where
    // no cell exists.
    std::set<int> conveyed;
    for (const RiverData& conveyor : level.MoveStep)
        conveyed.insert(conveyor.Cells.begin(), conveyor.Cells.end());
    std::set<int> fixtures;
    // Fixtures come as row and column; they are turned into the same running index that the cells
    // use.
    for (const ArroundData& fixture : level.ArroundData)
        fixtures.insert(fixture.Row * shape.columns + fixture.Col);
    for (const BlankDes& cell : level.InitScene) {
        // Indices run row by row: with 9 columns, index 23 is row 2, column 5.
        const int r = cell.m_nIndex / shape.columns;
        const int c = cell.m_nIndex % shape.columns;
        const int x = x0 + c * kCell;
        const int y = y0 + r * kCell;
        if (!cell.Exists()) {
            // A hole stays background, but a conveyor through it still shows as a 3 by 3 mark,
            // centred in the full nine pixels.
            if (conveyed.contains(cell.m_nIndex))
                canvas.Fill(x + 3, y + 3, kCell - 6, kCell - 6, {90, 80, 120});
            continue;
        }
        Color color = kOpen;
        // Only the last layer of the stack gives the tint; the layers before it don't show.
        if (!cell.m_vecBlockStack.empty())
            color = LayerColor(cell.m_vecBlockStack.back().m_nType);
        // A fixture wins over whatever layer its cell has. The second green is for a cell with
        // neither a layer nor a set colour.
        if (fixtures.contains(cell.m_nIndex))
            color = {30, 120, 40};
        else if (cell.m_vecBlockStack.empty() && cell.m_nColor == ElementColor::None)
            color = {80, 140, 80};
        canvas.Fill(x, y, kCell - kGap, kCell - kGap, color);
        // Here the mark is 2 by 2, which centres it in the 8-pixel square and leaves the cell's
        // tint visible around it.
        if (conveyed.contains(cell.m_nIndex))
            canvas.Fill(x + 3, y + 3, kCell - 7, kCell - 7, {90, 80, 120});
    }
    for (const auto& [key, value] : level.Paddle) {
        // The key packs a cell and a side: 231 is cell 23 with side 1, its left edge, and any
        // other last digit means the bottom edge. The bar is two pixels thick and lies over the
        // gap and the next square's first pixels, so it has to be drawn after all the cells.
        const int cell = key / 10;
        const int x = x0 + cell % shape.columns * kCell;
        const int y = y0 + cell / shape.columns * kCell;
        if (key % 10 == 1)
            canvas.Fill(x - 1, y, 2, kCell, {230, 60, 60});
        else
            canvas.Fill(x, y + kCell - 1, kCell, 2, {230, 60, 60});
    }
    // Transports: a mark on the cell they come out of.
    for (const BlankIndexDes& fly : level.Flys)
        canvas.Fill(x0 + fly.m_nRow % shape.columns * kCell + 2, y0 + fly.m_nRow / shape.columns * kCell - 2, 4, 2,
                    {255, 100, 200});
    // A ribbon under a hard level, a blue one under a portal's.
    if (level.Dif != 0)
        canvas.Fill(x0, y0 + shape.rows * kCell + 2, shape.columns * kCell, 3,
                    level.Dif == kPortalLevelDif ? Color{80, 140, 255} : Color{230, 60, 60});
    // The bar stands at the side and not below, so that a timed level can show its difficulty
    // ribbon as well.
    if (level.IsTimed())
        canvas.Fill(x0 + shape.columns * kCell + 2, y0, 3, shape.rows * kCell, {255, 255, 255});
}

} // namespace

bool WriteBoardSheet(const StageTable& levels, int first, int last, const std::string& path)
{
    const int count = last - first + 1;
    // Rounds up, so a last row that is not full still gets its height: 25 levels need 3 rows.
    const int rows = (count + kBoardsARow - 1) / kBoardsARow;
    Canvas canvas(kBoardsARow * kBoardBox + 8, rows * kBoardBox + 8);
    for (int number = first; number <= last; ++number) {
        if (!levels.contains(number))
            continue;
        // The place follows from the number alone, so a missing level leaves a gap and the others
        // keep their position. With `first` 31, level 47 has place 16: column 6, row 1, at pixel
        // 620, 110.
        const int place = number - first;
        DrawBoard(canvas, levels.at(number), 8 + place % kBoardsARow * kBoardBox, 8 + place / kBoardsARow * kBoardBox);
    }
    return canvas.Image().SavePng(path);
}

std::vector<PlayedLevel> ReadPlaytest(const std::string& output)
{
    // The pattern is searched for anywhere in the text, so other output between the lines is
    // skipped. The run count must be there but is not kept.
    static const std::regex kLine(R"(level (\d+) runs (\d+) win_rate (\d+)% stuck (\d+))");
    std::vector<PlayedLevel> played;
    // Results keep the order of the text, which CurveSvg then uses as the order of its lines. A
    // rate of 65 becomes 0.65.
    for (auto line = std::sregex_iterator(output.begin(), output.end(), kLine); line != std::sregex_iterator(); ++line)
        played.push_back({std::stoi((*line)[1]), std::stoi((*line)[3]) / 100.0, std::stoi((*line)[4])});
    return played;
}

std::string CurveSvg(const std::vector<PlayedLevel>& played, const StageTable& levels)
{
    constexpr int kWidth = 1200;
    constexpr int kHeight = 440;
    constexpr int kLeft = 50;
    constexpr int kTop = 40;
    constexpr std::size_t kRun = 8; ///< Levels in the running mean: one saw-tooth.
    constexpr int kPlotHeight = 340;
    const int lastLevel = played.empty() ? 600 : std::ranges::max(played, {}, &PlayedLevel::level).level;
    // The floor of 1 keeps the division valid when the highest level is 0. With 600 levels each
    // one gets 1130 / 600, about 1.88 pixels.
    const double perLevel = static_cast<double>(kWidth - kLeft - 20) / std::max(1, lastLevel);
    const auto x = [&](double level) { return kLeft + level * perLevel; };
    // SVG's y grows downwards, so the rate is turned over: 100% lies at 40, 45% at 227 and 0% at
    // 380. That is why the bands below start at their higher rate and take their height as lower
    // minus higher.
    const auto y = [&](double rate) { return kTop + (1 - rate) * kPlotHeight; };

    std::string svg =
        fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" font-family=\"sans-serif\" "
                    "font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fffaf0\"/>\n",
                    kWidth, kHeight);
    // The bands: ordinary levels behind everything, hard and portal levels as marks of their own.
    svg += fmt::format("<rect x=\"{}\" y=\"{:.1f}\" width=\"{}\" height=\"{:.1f}\" fill=\"#d8f0d0\"/>\n", kLeft,
                       y(0.85), kWidth - kLeft - 20, y(0.45) - y(0.85));
    svg += fmt::format("<rect x=\"{}\" y=\"{:.1f}\" width=\"{}\" height=\"{:.1f}\" fill=\"#f6d6d0\" "
                       "opacity=\"0.6\"/>\n",
                       kLeft, y(0.45), kWidth - kLeft - 20, y(0.20) - y(0.45));
    // Ticks count tenths, so the labels run 0%, 20% and on to 100%; the 4 added to y brings the
    // text level with its line.
    for (int tick = 0; tick <= 10; tick += 2) {
        svg +=
            fmt::format("<line x1=\"{}\" x2=\"{}\" y1=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"#ccc\"/>"
                        "<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{}%</text>\n",
                        kLeft, kWidth - 20, y(tick / 10.0), y(tick / 10.0), kLeft - 6, y(tick / 10.0) + 4, tick * 10);
    }
    for (int tick = 0; tick <= lastLevel; tick += 50)
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", x(tick),
                           kTop + kPlotHeight + 18, tick);
    svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">level</text>\n", kWidth / 2,
                       kTop + kPlotHeight + 36);

    std::string line;
    // Points are joined in the order given, so `played` has to be sorted by level for the curve to
    // run from left to right.
    for (const PlayedLevel& level : played) {
        line += fmt::format("{}{:.1f},{:.1f}", line.empty() ? "M" : " L", x(level.level), y(level.winRate));
    }
    svg += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"#b8a8e0\" stroke-width=\"0.8\"/>\n", line);
    std::string mean;
    // Each point averages the eight entries before index k and is drawn four levels back from the
    // last of them, near the middle of the window: levels 1 to 8 give a point at 4. With fewer
    // than eight entries the path stays empty.
    for (std::size_t k = kRun; k <= played.size(); ++k) {
        double sum = 0;
        for (std::size_t j = k - kRun; j < k; ++j)
            sum += played[j].winRate;
        mean += fmt::format("{}{:.1f},{:.1f}", mean.empty() ? "M" : " L", x(played[k - 1].level - kRun / 2.0),
                            y(sum / kRun));
    }
    svg += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"#5030a0\" stroke-width=\"2\"/>\n", mean);
    for (const PlayedLevel& level : played) {
        const int dif = levels.contains(level.level) ? levels.at(level.level).Dif : 0;
        // The order matters: a level with stuck games is black whatever its difficulty, and its
        // radius alone still tells that it is a hard or portal one.
        const char* color = level.stuck > 0          ? "#000"
                            : dif == 1               ? "#e04040"
                            : dif == kPortalLevelDif ? "#4080ff"
                                                     : "#40a040";
        svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{}\" fill=\"{}\"/>\n", x(level.level),
                           y(level.winRate), dif != 0 ? 2.6 : 1.6, color);
    }
    // The percentages and the "eight" are plain text, so a change to the bands or to kRun has to
    // be repeated here.
    svg += fmt::format("<text x=\"{}\" y=\"20\">The bot's win rate by level, without boosters: green ordinary (band "
                       "45-85%), red hard (20-45%), blue portal (75-90%); the thick line is the mean of eight</text>\n"
                       "</svg>\n",
                       kLeft);
    return svg;
}

} // namespace levelgen
