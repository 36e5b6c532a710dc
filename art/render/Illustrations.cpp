/*
 * Looks up vector illustrations by name in a JSON package and renders them as square PNG pictures.
 * The first lookup reads and parses the whole package under a lock; later ones share the index,
 * which is not changed once it is in place. Aliases become entries of their own that point to
 * their parent's drawing and may mirror it.
 */
#include "render/Illustrations.h"

#include "baker/Files.h"
#include "kit/Packages.h"
#include "render/Image.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <map>

namespace art {

// The bodies are not copied, so the text must neither change nor move while the index lives.
struct Illustrations::Index {
    struct Entry {
        const char* body;
        bool isMirrored;
    };

    std::string text;
    /// The bodies point into `text`.
    std::map<std::string, Entry> entries;
};

Illustrations::Illustrations() = default;
// Defined here because destroying the unique_ptr needs the complete Index, which the header only
// declares.
Illustrations::~Illustrations() = default;

const Illustrations::Index& Illustrations::Loaded()
{
    const std::scoped_lock lock(m_mutex);
    if (m_pIndex) {
        return *m_pIndex;
    }
    auto index = std::make_unique<Index>();
    index->text = ReadFile(packages::Illustrations());
    rapidjson::Document document;
    // Parsing in place unescapes the strings inside the text itself, so they outlive the document.
    if (document.ParseInsitu(index->text.data()).HasParseError()) {
        throw std::runtime_error(packages::Illustrations() + " is damaged");
    }
    for (const auto& icon : document["icons"].GetObject()) {
        index->entries[icon.name.GetString()] = {icon.value["body"].GetString(), false};
    }
    for (const auto& alias : document["aliases"].GetObject()) {
        const auto parent = index->entries.find(alias.value["parent"].GetString());
        // An alias is skipped unless its parent is already in the index.
        if (parent != index->entries.end()) {
            index->entries[alias.name.GetString()] = {parent->second.body, alias.value.HasMember("hFlip")};
        }
    }
    // Stored last, so a failed load leaves nothing behind and the next call tries again.
    m_pIndex = std::move(index);
    return *m_pIndex;
}

std::vector<std::string> Illustrations::Find(const std::string& word)
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : Loaded().entries) {
        const bool isSkinTone = name.ends_with("-light") || name.ends_with("-medium") || name.ends_with("-dark");
        // A name such as "moon-dark" stays in the results unless "moon" exists too.
        const bool isVariant = isSkinTone && Loaded().entries.contains(name.substr(0, name.rfind('-')));
        if (!isVariant && name.find(word) != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

std::string Illustrations::RenderPng(const std::string& name, int pixels)
{
    const auto found = Loaded().entries.find(name);
    if (found == Loaded().entries.end()) {
        throw std::runtime_error("there is no illustration \"" + name + "\"; try bake --find WORD");
    }
    // Mirroring maps x to 32 - x, so 5 becomes 27. Without the shift of 32 the drawing would fall
    // outside the view box.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><g transform="{}">{}</g></svg>)",
                    found->second.isMirrored ? "matrix(-1 0 0 1 32 0)" : "scale(1)", found->second.body);
    return Encode(RenderSvg(document, pixels, pixels), "png");
}

} // namespace art
