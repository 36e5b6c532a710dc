/*
 * Searches quoted texts in code and configuration for resource paths that nothing baked matches.
 * An Inventory is built once from the resource folder, with file names, atlas frames and top
 * folders. Quoted cuts each line into texts, and Lacks turns a text into a wildcard pattern and
 * tries it on the known names. Texts that look like no resource give an empty pattern and pass.
 */
#include "baker/References.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>
#include <sstream>

namespace art {
namespace {

constexpr std::array kExtensions{".png", ".jpg", ".fnt", ".plist", ".ExportJson",
                                 ".mp3", ".ttf", ".TTF", ".fsh",   ".vsh"};

/// The loader can be asked for this second set of levels, but the game never asks and ships none.
constexpr const char* kNeverRead = "config/NewSceneLevels.xml";
/// Where the level editor writes its copies.
constexpr const char* kOnlyWritten = "config/savefile/{}.xml";

/// The texts between double quotes on a line, up to any comment. An include has none.
std::vector<std::string> Quoted(const std::string& line)
{
    // Tested on the text outside quotes alone, so a "//" within a quoted text does not end the
    // line.
    const auto endsCode = [](const std::string& text) {
        return std::ranges::any_of(std::array{"//", "#include", "<!--"},
                                   [&text](const char* mark) { return text.find(mark) != std::string::npos; });
    };
    std::vector<std::string> texts;
    std::istringstream pieces(line);
    std::string outside;
    std::string inside;
    // Pieces alternate between outside and inside. From Load("a.png"); // "b.png" come Load( and
    // then a.png, and the next outside piece holds the comment mark, so b.png is not taken.
    while (std::getline(pieces, outside, '"') && !endsCode(outside) && std::getline(pieces, inside, '"')) {
        texts.push_back(inside);
    }
    return texts;
}

class Inventory {
public:
    explicit Inventory(const fs::path& resources)
    {
        for (const std::string& file : FilesUnder(resources)) {
            m_setNames.insert(file);
            m_setFolders.insert(file.substr(0, file.find('/')));
            if (file.ends_with(".plist")) {
                AddFrames(ReadFile(resources / file));
            }
        }
    }

    bool Lacks(const std::string& text) const
    {
        const std::string pattern = PatternOf(text);
        // The exact lookup comes first because it is cheap; the pattern has to be tried on name
        // after name.
        return !pattern.empty() && !m_setNames.contains(text) &&
               std::ranges::none_of(m_setNames, [&pattern](const std::string& name) {
                   // Without flags, "*" also matches "/", so "*hero.png" finds "ui/hero.png".
                   return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
               });
    }

private:
    void AddFrames(const std::string& plist)
    {
        // Matches a key only if its dict follows at once, with no space or line break between
        // them.
        static const std::regex kFrame("<key>([^<]+)</key><dict>");
        for (std::sregex_iterator frame(plist.begin(), plist.end(), kFrame), end; frame != end; ++frame) {
            m_setNames.insert((*frame)[1]);
        }
    }

    /// Empty if the text names no resource.
    std::string PatternOf(const std::string& text) const
    {
        static const std::regex kPlaceholder(R"(%\d*[dsu]|\{[^}]*\})");
        const std::size_t slash = text.find('/');
        // Rooted means that the part before the first slash is a known top folder.
        const bool isRooted = slash != std::string::npos && m_setFolders.contains(text.substr(0, slash));
        const bool hasExtension =
            std::ranges::any_of(kExtensions, [&text](const char* end) { return text.ends_with(end); });
        if (!isRooted && !hasExtension) {
            return {};
        }
        // With a baked folder ui, "ui/icon_%d.png" becomes "ui/icon_*.png", "ui/icon_" becomes
        // "ui/icon_*", and "hero_%02d.png" becomes "*hero_*.png".
        return (isRooted ? "" : "*") + std::regex_replace(text, kPlaceholder, "*") + (hasExtension ? "" : "*");
    }

    std::set<std::string> m_setNames;
    std::set<std::string> m_setFolders;
};

} // namespace

std::vector<std::string> MissingResources(const std::vector<fs::path>& folders, const fs::path& resources)
{
    const Inventory inventory(resources);
    std::vector<std::string> missing;
    // Starting with the two exceptions in the set makes the loop pass over them as if already
    // checked.
    std::set<std::string> seen{kNeverRead, kOnlyWritten};
    for (const fs::path& folder : folders) {
        for (const std::string& file : FilesUnder(folder)) {
            std::istringstream lines(ReadFile(folder / file));
            int number = 1;
            for (std::string line; std::getline(lines, line); ++number) {
                for (const std::string& text : Quoted(line)) {
                    // Each text is checked once, so a missing path is reported just at the first
                    // place that names it.
                    if (seen.insert(text).second && inventory.Lacks(text)) {
                        missing.push_back(fmt::format("{}:{}: {}", (folder.filename() / file).string(), number, text));
                    }
                }
            }
        }
    }
    return missing;
}

} // namespace art
