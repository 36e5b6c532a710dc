#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of a property-list file: a dictionary, or a scalar kept as text (true and false as 1 and 0).
struct PropertyList {
    std::string key;
    std::string value;
    std::vector<PropertyList> entries;

    /// The file's top dictionary. One that is missing or broken is logged once, as a `kind`.
    static std::optional<PropertyList> Load(std::string_view kind, std::string_view path);

    const PropertyList* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::string Text(std::string_view name) const;
    float Number(std::string_view name, float fallback = 0) const;
    /// The numbers of a comma-separated text.
    std::vector<float> Numbers(std::string_view name) const;
};

} // namespace engine
