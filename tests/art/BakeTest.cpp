/*
 * Runs the baker on small recipes in a temporary folder and inspects the files it leaves: their
 * names, bytes, pixels and the reported failures. The fixture's Run pairs an output folder with a
 * cache of the same name, so repeating a name tests an incremental bake and a new name tests one
 * from nothing. The last test turns to the search for resource paths in source code, using a bake
 * as the set of paths that exist.
 */
#include "baker/Bake.h"

#include "baker/References.h"
#include "kit/Kit.h"
#include "render/Image.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace art {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BakeTest : public testing::Test {
protected:
    BakeTest()
    {
        // The template is kept in a string because mkdtemp overwrites the six X's in place with
        // the name it chose.
        std::string pattern = fs::temp_directory_path() / "glimmix-bake-XXXXXX";
        m_folder = mkdtemp(pattern.data());
    }

    ~BakeTest() override { fs::remove_all(m_folder); }

    /// Each name has its own output folder and its own cache.
    BakeResult Run(std::vector<Recipe> recipes, const std::string& name = "out") const
    {
        // The source folder is shared by all names. Most tests never create it, so the baker has
        // to cope with its absence.
        return Bake({std::move(recipes), m_folder / "source", m_folder / name, m_folder / (name + "-cache")});
    }

    // Looks only at the default output name; other names need FilesUnder directly.
    std::vector<std::string> Baked() const { return FilesUnder(m_folder / "out"); }

    /// Premultiplied 0xAARRGGBB, counted from the top left.
    std::uint32_t Pixel(const std::string& path, int x, int y) const
    {
        // Rows are a stride apart, which may be more than the width times four bytes. The
        // coordinates are not checked, so they must lie inside the image.
        const Surface image = LoadImage(m_folder / "out" / path);
        std::uint32_t pixel = 0;
        std::memcpy(&pixel,
                    cairo_image_surface_get_data(image.get()) + y * cairo_image_surface_get_stride(image.get()) + x * 4,
                    4);
        return pixel;
    }

    fs::path m_folder;
};

// The recipe that works. Tests bake it beside a changed, dropped or broken one to see that it is
// left alone.
void Good(Book& out)
{
    out.Picture("good.png", Disc(8, kRed));
}

// Covers the kinds of output with seven calls. They make twelve files, so some calls write more
// than the path they name.
void OneOfEach(Book& out)
{
    out.Button("a/Button_0.png", Button(120, 50, kGreen, "Go 你", Emoji("crown", 30)));
    out.Picture("a/Sky.jpg", Sky(32, 32));
    out.CashFont("a/Cash.fnt", 14);
    out.Atlas("Atlas.plist", {{"One.png", Gem(1, 20)}, {"Two.png", Gem(2, 20)}});
    out.Particles("a/Trail.plist", Sparkle(16), kTrail);
    out.Animation("a/Boom.ExportJson", 10, 10, {Once(0.5, {Burst(Sparkle(16))})});
    out.Audio("a/Sound.mp3", sfx::Boom() + sfx::Fanfare(1));
}

TEST_F(BakeTest, TwoBakesFromNothingGiveIdenticalFiles)
{
    ASSERT_THAT(Run({OneOfEach}).failures, IsEmpty());
    // A name of its own means a cache of its own, so these files cannot simply be taken from the
    // first bake.
    ASSERT_THAT(Run({OneOfEach}, "again").failures, IsEmpty());
    // The lists are compared first, as the loop reads each name from both folders.
    ASSERT_EQ(Baked(), FilesUnder(m_folder / "again"));
    EXPECT_EQ(Baked().size(), 12u);
    for (const std::string& file : Baked()) {
        // Compared inside EXPECT_TRUE so that a difference prints the file's name and not its
        // binary content.
        EXPECT_TRUE(ReadFile(m_folder / "out" / file) == ReadFile(m_folder / "again" / file)) << file;
    }
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnLeftoversAndDrafts)
{
    // The two recipes differ only in colour and share a path, so the change has to be noticed by
    // content.
    const Recipe red = [](Book& out) { out.Picture("square.png", Box(4, 4, 0, 0xff0000)); };
    const Recipe blue = [](Book& out) { out.Picture("square.png", Box(4, 4, 0, 0x0000ff)); };
    EXPECT_EQ(Run({Good, red}).written, 2u);
    EXPECT_EQ(Run({Good, red}).written, 0u);
    EXPECT_EQ(Run({Good, blue}).written, 1u);
    EXPECT_EQ(Pixel("square.png", 1, 1), 0xff0000ffu);

    // Three things change before the next bake: a wanted file is missing, a stranger's file
    // appears and a draft is left over. The square also loses its recipe. Only the missing file
    // counts as written; the square and the draft go, and the stranger's file stays.
    fs::remove(m_folder / "out/good.png");
    WriteFile(m_folder / "out/foreign.txt", "not the baker's");
    WriteFile(m_folder / "out/square.png.77.draft", "half of a square, from a bake that was cut short");
    EXPECT_EQ(Run({Good}).written, 1u);
    EXPECT_THAT(Baked(), ElementsAre("foreign.txt", "good.png"));
}

TEST_F(BakeTest, BadInputNamesItsPathAndReasonAndSparesTheRest)
{
    // Each case is baked together with Good. In the second case the bad recipe claims Good's own
    // path, and the picture that was there first must survive.
    const struct {
        Recipe recipe;
        const char* path;
        const char* reason;
    } cases[] = {
        {[](Book& out) { out.Picture("bad.png", Emoji("no-such-thing", 20)); }, "bad.png", "no-such-thing"},
        {[](Book& out) { out.Picture("good.png", Disc(9, kBlue)); }, "good.png", "already has a recipe"},
        {[](Book& out) { out.Picture("bad.png", Button(50, 30, kRed, "Far too many words to fit")); }, "bad.png",
         "does not fit"},
        {[](Book& out) { out.Picture("bad.png", Svg(8, 8, "<g>")); }, "bad.png", "XML"},
        {[](Book& out) { out.Button("bad.png", Disc(8, kRed)); }, "bad.png", "no digit"},
        {[](Book& out) { out.Add("bad.xml", Configuration{"<a><b></a>"}); }, "bad.xml", "malformed XML"},
        {[](Book& out) { out.Audio("bad.mp3", Notes(Instrument::Harp, "C5 H2")); }, "bad.mp3", "not a note"},
        {[](Book& out) { out.Audio("bad.mp3", Music({.chords = "C G", .melody = "C5"})); }, "bad.mp3", "eight words"},
        {[](Book& out) { out.Audio("bad.mp3", {}); }, "bad.mp3", "silent"},
    };
    for (const auto& [recipe, path, reason] : cases) {
        // Exactly one failure is expected, and it must also name the source file where the recipe
        // made its call.
        EXPECT_THAT(Run({Good, recipe}).failures,
                    ElementsAre(AllOf(HasSubstr(path), HasSubstr("BakeTest.cpp:"), HasSubstr(reason))));
        EXPECT_THAT(Baked(), ElementsAre("good.png")) << reason;
    }
}

TEST_F(BakeTest, PacksConfigurationAndCopiesShadersToTheRoot)
{
    // The length is 6 + 300 + 7 = 313 bytes, or 0x139, so the packed file must begin with 39 01 00
    // 00: the unpacked size, lowest byte first.
    const std::string xml = "<Root>" + std::string(300, ' ') + "</Root>";
    WriteFile(m_folder / "source/config/Language/Words.xml", xml);
    WriteFile(m_folder / "source/shaders/Wave.fsh", "void main() {}");
    ASSERT_THAT(Run({}).failures, IsEmpty());
    EXPECT_EQ(ReadFile(m_folder / "out/Wave.fsh"), "void main() {}");

    const std::string packed = ReadFile(m_folder / "out/config/Language/Words.xml");
    // The explicit length of 4 keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(packed.substr(0, 4), std::string("\x39\x01\0\0", 4));
    std::string text(xml.size(), '\0');
    // Goes in as the room available and comes back as the length written. A longer text would not
    // fit and would fail the call.
    uLongf size = text.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                         reinterpret_cast<const Bytef*>(packed.data() + 4), packed.size() - 4),
              Z_OK);
    EXPECT_EQ(text, xml);
}

TEST_F(BakeTest, PlacesChildrenByTheirCentresFromTheLowerLeft)
{
    // A 2 x 2 box centred at 3, 2 covers columns 2 and 3, and heights 1 to 3 from the bottom. In a
    // picture 10 high these are rows 7 and 8 from the top. Row 2 would be filled if heights were
    // counted from the top.
    Run({[](Book& out) { out.Picture("placed.png", Drawing(20, 10).At(3, 2, Box(2, 2, 0, 0x00ff00))); }});
    EXPECT_EQ(Pixel("placed.png", 2, 7), 0xff00ff00u);
    EXPECT_EQ(Pixel("placed.png", 3, 8), 0xff00ff00u);
    EXPECT_EQ(Pixel("placed.png", 3, 2), 0u);
}

TEST_F(BakeTest, FindsThePathsThatCodeNamesAndNothingBakes)
{
    Run({[](Book& out) {
        out.Button("shop/Buy_0.png", Disc(8, kRed));
        // Gem_1.png is a frame in the atlas rather than a picture with a path of its own, and code
        // may still name it.
        out.Atlas("Gems.plist", {{"Gem_1.png", Disc(8, kRed)}});
    }});
    WriteFile(m_folder / "code/Shop.cpp", R"(#include "shop/Shop.h"
Load("shop/Buy_0.png", "shop/Buy_%d.png", "shop/Buy_{}.png", "shop/Buy", "_1.png", "Gem_1.png", "a/b");
Load(); // "shop/InAComment.png"
Load("shop/Sell_0.png", "shop/Sell_%d.png");
Load("shop/Sell", "Gem_2.png", "sound/Gone.mp3");)");
    EXPECT_THAT(MissingResources({m_folder / "code"}, m_folder / "out"),
                ElementsAre("code/Shop.cpp:4: shop/Sell_0.png", "code/Shop.cpp:4: shop/Sell_%d.png",
                            "code/Shop.cpp:5: shop/Sell", "code/Shop.cpp:5: Gem_2.png",
                            "code/Shop.cpp:5: sound/Gone.mp3"));
}

} // namespace
} // namespace art
