// The wallet's boards as the build baked them, against the bare boards that the kit draws.
#include "baker/Bake.h"
#include "kit/Kit.h"
#include "render/Image.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

namespace art {
namespace {

struct WalletBoard {
    const char* path;
    double width;
    double height;
    const char* title;
};

// The cash-out list, the records page and the tips' board.
constexpr WalletBoard kBoards[]{{"NewRedEnvelope/Wallet_Panel.png", 586, 760, "Wallet"},
                                {"NewRedEnvelope/Wallet_Record_Panel.png", 542, 640, "Records"},
                                {"NewRedEnvelope/Wallet_Tips_Bg.png", 560, 280, nullptr}};

Drawing Bare(const WalletBoard& board, const Tone& frame)
{
    return board.title ? Board(board.width, board.height, board.title, frame) : Board(board.width, board.height, frame);
}

void BareBoards(Book& out)
{
    for (const WalletBoard& board : kBoards) {
        out.Picture(std::string("violet/") + board.path, Bare(board, kViolet));
        out.Picture(std::string("green/") + board.path, Bare(board, kGreen));
    }
}

/// Premultiplied 0xAARRGGBB, counted from the top left.
std::uint32_t PixelOf(const Surface& image, int x, int y)
{
    std::uint32_t pixel = 0;
    std::memcpy(&pixel,
                cairo_image_surface_get_data(image.get()) + y * cairo_image_surface_get_stride(image.get()) + x * 4, 4);
    return pixel;
}

int Channel(std::uint32_t pixel, int shift)
{
    return static_cast<int>(pixel >> shift & 0xff);
}

/// The frame is where a board of another colour differs, and its rivets, which are gold on every board.
bool IsFrame(std::uint32_t violet, std::uint32_t green)
{
    const bool rivet = Channel(violet, 24) > 128 && Channel(violet, 16) > 150 && Channel(violet, 0) < 120;
    return violet != green || rivet;
}

bool Alike(std::uint32_t a, std::uint32_t b)
{
    constexpr int kTolerance = 8;
    for (const int shift : {0, 8, 16, 24}) {
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > kTolerance)
            return false;
    }
    return true;
}

// What a page lays on its board stays on the face: the frame's corners, its sides and its rivets show as the bare
// board draws them.
TEST(WalletBoards, LeaveTheirFramesCornersAndRivetsAsTheBareBoardDrawsThem)
{
    std::string pattern = fs::temp_directory_path() / "glimmix-wallet-XXXXXX";
    const fs::path folder = mkdtemp(pattern.data());
    ASSERT_THAT(Bake({{BareBoards}, folder / "source", folder / "out", folder / "cache"}).failures, testing::IsEmpty());
    for (const WalletBoard& board : kBoards) {
        const Surface baked = LoadImage(fs::path(GLIMMIX_RESOURCES_DIR) / board.path);
        const Surface violet = LoadImage(folder / "out/violet" / board.path);
        const Surface green = LoadImage(folder / "out/green" / board.path);
        const int width = cairo_image_surface_get_width(violet.get());
        const int height = cairo_image_surface_get_height(violet.get());
        ASSERT_EQ(cairo_image_surface_get_width(baked.get()), width) << board.path;
        ASSERT_EQ(cairo_image_surface_get_height(baked.get()), height) << board.path;

        int covered = 0;
        std::string first;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t bare = PixelOf(violet, x, y);
                if (IsFrame(bare, PixelOf(green, x, y)) && !Alike(PixelOf(baked, x, y), bare)) {
                    if (covered++ == 0)
                        first = std::to_string(x) + ", " + std::to_string(height - 1 - y) + " up";
                }
            }
        }
        EXPECT_EQ(covered, 0) << board.path << ": the frame is covered at " << covered << " pixels, the first at "
                              << first;
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace art
