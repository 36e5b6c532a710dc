#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

/// A read-only JSON value that is safe to ask anything: what is absent or of another type reads as nothing.
///
///     const int days = reply["data"]["loginday"].Int().value_or(0);
class Json {
public:
    /// An absent value.
    Json() = default;
    /// Absent when the text is not JSON.
    static Json Parse(std::string_view text);

    bool Exists() const { return m_value != nullptr; }
    bool IsObject() const;
    bool IsArray() const;

    Json operator[](std::string_view member) const;
    /// An object's members in document order.
    std::vector<std::pair<std::string, Json>> Members() const;
    std::vector<Json> Elements() const;

    std::optional<bool> Bool() const;
    /// An integer that fits 32 bits.
    std::optional<int> Int() const;
    /// A number of any kind that fits a float.
    std::optional<float> Float() const;
    std::optional<std::string> Text() const;
    /// The JSON that a text holds.
    Json Embedded() const;

    /// Compact JSON text; "null" when absent.
    std::string ToString() const;

private:
    struct Access;

    std::shared_ptr<const void> m_value; ///< shares its document; untyped to keep the parser out of this header
};

/// Yuan as whole cents, truncated, and saturating at the ends of int.
int ToCents(float yuan);

} // namespace net
