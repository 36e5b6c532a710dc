// The input is a configuration file, packed or plain, and one more byte that chooses its loader.
#include "data/loaders/Loaders.h"
#include "data/xml/PackedXml.h"
#include "fuzz/Fuzzing.h"

#include <tuple>

namespace {

// The table types are deduced from the reader's own signature, so a loader with several tables
// needs no extra code. The tables start empty for each call and are dropped afterwards.
template <class... Tables>
void ReadInto(void (*read)(XmlElement, Tables&...), std::string_view text)
{
    std::tuple<Tables...> tables;
    ReadXml(text, [&](XmlElement root) { read(root, std::get<Tables>(tables)...); });
}

// The comma fold counts through the readers from left to right and runs exactly one. With 28
// readers, a choice of 30 leaves 2 and runs the third, ReadComposeRules. Adding or moving a reader
// changes which loader an existing input reaches.
void ReadWithOneOf(std::size_t choice, std::string_view text, auto... readers)
{
    std::size_t index = 0;
    ((index++ == choice % sizeof...(readers) ? ReadInto(readers, text) : void()), ...);
}

} // namespace

void Fuzz(std::string_view input)
{
    using namespace loaders;
    if (input.empty())
        return;
    // Made unsigned first, so that a byte above 127 does not become a huge index: 200 stays 200
    // and picks index 4.
    const auto choice = static_cast<unsigned char>(input.back());
    input.remove_suffix(1);
    // Input that does not unpack is read as plain text.
    const std::string text = UnpackXml(input).value_or(std::string(input));
    ReadWithOneOf(choice, text, ReadLevels, ReadEraseRules, ReadComposeRules, ReadControlRules, ReadArrounds,
                  ReadSpecialCollects, ReadSources, ReadGuides, ReadStories, ReadWords, ReadPlainTexts, ReadEconomy,
                  ReadCosts, ReadShop, ReadDailyAwards, ReadChests, ReadHonours, ReadHonourMarkers, ReadTasks,
                  ReadMapStages, ReadMapPages, ReadMapAnimations, ReadChapterScenery, ReadLightSky, ReadSkyArenas,
                  ReadGarden, ReadEditorConfig, ReadGrowingSprites);
}
