#pragma once

#include "kit/Animation.h"
#include "kit/Emitter.h"
#include "kit/Lettering.h"
#include "kit/Sound.h"

#include <source_location>
#include <variant>

namespace art {

struct Bytes {
    std::string content;
};

struct CopiedFile {
    std::string source;
};

/// XML, to be checked and packed.
struct Configuration {
    std::string text;
};

/// One file of the resource folder and what it is made from.
struct Output {
    using Content = std::variant<Drawing, Sound, Bytes, CopiedFile, Configuration>;

    std::string path;
    Content content;
    /// Where its recipe stands.
    std::string origin;
    /// Named after its content, so any number of recipes may ask for it.
    bool isShared = false;
};

struct AtlasFrame {
    std::string name;
    Drawing picture;
};

struct FontOptions {
    /// Characters beyond printable ASCII.
    std::string extra = {};
    /// Pairs of a character and what is drawn for it.
    std::vector<std::pair<char, std::string>> substitutes = {};
};

/// What recipes write their outputs into. Paths are from the resource root.
class Book {
public:
    using Where = std::source_location;

    /// PNG, or JPEG if the path ends in ".jpg".
    void Picture(const std::string& path, const Drawing& picture, Where where = Where::current());
    /// Also writes the pressed picture, under the path with its last digit raised by one: "Play_0.png", "Play_1.png".
    void Button(const std::string& path, const Drawing& normal, Where where = Where::current());
    void Button(const std::string& path, const std::string& pressedPath, const Drawing& normal,
                Where where = Where::current());
    /// Normal, pressed and disabled: "_0", "_1", "_2".
    void ButtonTriple(const std::string& path, const Drawing& normal, Where where = Where::current());

    /// A bitmap font with all of printable ASCII.
    void Font(const std::string& path, double size, const TextStyle& style = kWhiteText,
              const FontOptions& options = {}, Where where = Where::current());
    /// Draws "s" as the currency sign.
    void CashFont(const std::string& path, double size, const TextStyle& style = kGoldText,
                  Where where = Where::current());
    /// A strip of equal cells, one for each of `characters`.
    void CharMap(const std::string& path, double cellWidth, double cellHeight, const TextStyle& style = kWhiteText,
                 const std::string& characters = "0123456789", Where where = Where::current());

    void Atlas(const std::string& path, const std::vector<AtlasFrame>& frames, Where where = Where::current());
    void Particles(const std::string& path, const Drawing& particle, const Emitter& emitter,
                   Where where = Where::current());
    /// An export named after its file; movements are numbered in order. The size is the node's content size.
    void Animation(const std::string& path, double width, double height, const std::vector<Movement>& movements,
                   Where where = Where::current());
    void Audio(const std::string& path, const Sound& sound, Where where = Where::current());
    /// Anything else.
    void Add(const std::string& path, Output::Content content, Where where = Where::current());

    const std::vector<Output>& Outputs() const { return m_vecOutputs; }

private:
    /// Adds a picture that only `owner` names, and gives its path.
    std::string Part(const Drawing& picture, const std::string& owner, Where where);

    std::vector<Output> m_vecOutputs;
};

/// `pattern` with "%d" replaced: Numbered("Star_%d.png", 2).
std::string Numbered(std::string pattern, int number);

using Recipe = void (*)(Book&);

/// A recipe file ends with one of these, which puts its functions on the baker's list.
struct Recipes {
    Recipes(std::initializer_list<Recipe> recipes);
    static const std::vector<Recipe>& All();
};

} // namespace art
