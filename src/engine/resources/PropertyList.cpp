/*
 * Turns the XML of a property list into a tree of PropertyList values and answers lookups in it.
 * Load reads and checks the file, then Parse descends from the top dictionary. Scalars stay text
 * until Number or Numbers converts them.
 */
#include "engine/resources/PropertyList.h"

#include "engine/resources/ResourceCache.h"
#include "engine/services/Log.h"

#include <tinyxml.h>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

std::string TextOf(const TiXmlElement& element)
{
    return element.GetText() ? element.GetText() : "";
}

// A dictionary's children alternate between a key and its value, so each value is the element
// right after its key. Scalars have no keys and end the recursion. An array has none either, so
// its items are not kept.
PropertyList Parse(std::string name, const TiXmlElement& element)
{
    const std::string& type = element.ValueStr();
    PropertyList list{std::move(name), type == "true" ? "1" : type == "false" ? "0" : TextOf(element), {}};
    for (const TiXmlElement* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (const TiXmlElement* value = key->NextSiblingElement()) {
            list.entries.push_back(Parse(TextOf(*key), *value));
        }
    }
    return list;
}

} // namespace

std::optional<PropertyList> PropertyList::Load(std::string_view kind, std::string_view path)
{
    const std::optional<std::string> text = ReadResource(kind, path);
    if (!text) {
        return std::nullopt;
    }
    TiXmlDocument document;
    document.Parse(text->c_str());
    // The handle passes a null along, so one test of `top` covers either element being absent.
    const TiXmlElement* top = TiXmlHandle(&document).FirstChild("plist").FirstChild("dict").ToElement();
    if (document.Error() || !top) {
        LogErrorOnce("The {} {} is no property list", kind, path);
        return std::nullopt;
    }
    return Parse("", *top);
}

const PropertyList* PropertyList::Find(std::string_view name) const
{
    // With duplicate keys the first wins. The pointer leads into `entries` and lasts only until
    // that vector changes.
    const auto found = std::ranges::find(entries, name, &PropertyList::key);
    return found == entries.end() ? nullptr : &*found;
}

std::string PropertyList::Text(std::string_view name) const
{
    const PropertyList* entry = Find(name);
    return entry ? entry->value : "";
}

float PropertyList::Number(std::string_view name, float fallback) const
{
    const std::vector<float> numbers = Numbers(name);
    return numbers.empty() ? fallback : numbers.front();
}

std::vector<float> PropertyList::Numbers(std::string_view name) const
{
    std::istringstream text(Text(name));
    std::vector<float> numbers;
    char comma = 0;
    // Stops at the first thing that is no number: "12, 5" gives 12 and 5, "12,x" only 12, and an
    // empty text nothing, which makes Number use its fallback.
    for (float number = 0; text >> number; text >> comma) {
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace engine
