#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// Writes a compact JSON object, its members in the order in which they are added.
class JsonObject {
public:
    JsonObject& Add(std::string_view name, int value);
    /// In the shortest form that reads back to the same value; a whole number ends in ".0".
    JsonObject& Add(std::string_view name, double value);
    JsonObject& Add(std::string_view name, std::string_view text);
    JsonObject& Add(std::string_view name, const JsonObject& object);
    /// Adds a value that is JSON text already.
    JsonObject& AddRaw(std::string_view name, std::string_view json);
    /// Adds an array of values that are JSON text already.
    JsonObject& AddArray(std::string_view name, const std::vector<std::string>& elements);

    std::string Text() const { return '{' + m_members + '}'; }

    /// A text as a JSON value.
    static std::string Quote(std::string_view text);

private:
    std::string m_members;
};
