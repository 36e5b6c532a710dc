/*
 * Reads and writes JSON on top of RapidJSON while keeping its types out of the header. Parse
 * creates one document, and each Json taken from it is a shared pointer that owns the whole
 * document but points at one value, so a child stays valid after its parent is gone. Reads go
 * through Access::ValueOf, which puts a null in place of an absent value, so lookups can be
 * chained without checks. JsonObject works the other way, joining finished pieces of text, and
 * needs the library only for quoting.
 */
#include "base/Json.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <limits>

namespace {

/// The compact text of whatever `write` gives the writer.
template <typename Write>
std::string Written(Write write)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    write(writer);
    // The explicit size keeps zero characters inside the text and saves a search for the end.
    return {buffer.GetString(), buffer.GetSize()};
}

std::string TextOf(const rapidjson::Value& value)
{
    return {value.GetString(), value.GetStringLength()};
}

/// Writing a value recurses, so nesting that no honest peer sends is refused.
bool NestsWithin(const rapidjson::Value& value, int levels)
{
    // Each container uses up one level: with 1 level [1] passes and [[1]] fails. Stopping here
    // also bounds the recursion of this check itself.
    if (levels < 0) {
        return false;
    }
    bool within = true;
    if (value.IsArray()) {
        for (const auto& element : value.GetArray()) {
            // Once one element fails, the && skips the descent into the remaining ones.
            within = within && NestsWithin(element, levels - 1);
        }
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            within = within && NestsWithin(member.value, levels - 1);
        }
    }
    return within;
}

constexpr int kMaxNesting = 64;

} // namespace

struct Json::Access {
    static const rapidjson::Value& ValueOf(const Json& json)
    {
        static const rapidjson::Value kNull;
        // A JSON null in a document and an absent value look the same from here on; only Exists()
        // tells them apart.
        return json.m_value ? *static_cast<const rapidjson::Value*>(json.m_value.get()) : kNull;
    }

    static Json Within(const std::shared_ptr<const void>& document, const rapidjson::Value& value)
    {
        Json json;
        // The aliasing constructor shares ownership of the document but stores the address of
        // `value`, which must therefore lie inside that document.
        json.m_value = std::shared_ptr<const void>(document, &value);
        return json;
    }
};

Json Json::Parse(std::string_view text)
{
    // An empty view may have a null data pointer, so it does not reach the parser.
    if (text.empty()) {
        return {};
    }
    const auto document = std::make_shared<rapidjson::Document>();
    // Iterative parsing keeps deep nesting off the call stack, so the depth can be judged
    // afterwards. Anything but whitespace after the value is a parse error.
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document->HasParseError() || !NestsWithin(*document, kMaxNesting)) {
        return {};
    }
    // The document is passed as its rapidjson::Value base, the type to which ValueOf casts the
    // untyped pointer back.
    return Access::Within(document, *document);
}

bool Json::IsObject() const
{
    return Access::ValueOf(*this).IsObject();
}

bool Json::IsArray() const
{
    return Access::ValueOf(*this).IsArray();
}

Json Json::operator[](std::string_view member) const
{
    if (IsObject()) {
        // This is a linear search, and the first of several members with the same name wins.
        // Members() returns them all.
        for (const auto& each : Access::ValueOf(*this).GetObject()) {
            if (std::string_view(each.name.GetString(), each.name.GetStringLength()) == member) {
                return Access::Within(m_value, each.value);
            }
        }
    }
    return {};
}

std::vector<std::pair<std::string, Json>> Json::Members() const
{
    std::vector<std::pair<std::string, Json>> members;
    if (IsObject()) {
        for (const auto& member : Access::ValueOf(*this).GetObject()) {
            members.emplace_back(TextOf(member.name), Access::Within(m_value, member.value));
        }
    }
    return members;
}

std::vector<Json> Json::Elements() const
{
    std::vector<Json> elements;
    if (IsArray()) {
        for (const auto& element : Access::ValueOf(*this).GetArray()) {
            elements.push_back(Access::Within(m_value, element));
        }
    }
    return elements;
}

std::optional<bool> Json::Bool() const
{
    const auto& value = Access::ValueOf(*this);
    return value.IsBool() ? std::optional(value.GetBool()) : std::nullopt;
}

std::optional<int> Json::Int() const
{
    const auto& value = Access::ValueOf(*this);
    // Numbers written with a fraction, such as 3.0, and integers beyond 32 bits, such as
    // 3000000000, give nothing.
    return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt;
}

std::optional<float> Json::Float() const
{
    const auto& value = Access::ValueOf(*this);
    // The range is checked as a double, because narrowing a value that float cannot hold is
    // undefined. Integers pass too, since GetDouble converts them.
    if (!value.IsNumber() || std::abs(value.GetDouble()) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value.GetDouble());
}

std::optional<std::string> Json::Text() const
{
    const auto& value = Access::ValueOf(*this);
    return value.IsString() ? std::optional(TextOf(value)) : std::nullopt;
}

Json Json::Embedded() const
{
    // A value that is not a text becomes the empty text, which Parse answers with an absent value.
    // The result has a document of its own.
    return Parse(Text().value_or(""));
}

std::string Json::ToString() const
{
    return Written([this](auto& writer) { Access::ValueOf(*this).Accept(writer); });
}

JsonObject& JsonObject::Add(std::string_view name, int value)
{
    return AddRaw(name, std::to_string(value));
}

JsonObject& JsonObject::Add(std::string_view name, double value)
{
    // JSON has no spelling for infinity or NaN.
    const std::string digits = fmt::format("{}", std::isfinite(value) ? value : 0.0);
    // 3 becomes "3.0", while 2.5 and 1e+20 already show that they are not integers. Json::Int
    // therefore refuses each number written here.
    return AddRaw(name, digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits);
}

JsonObject& JsonObject::Add(std::string_view name, std::string_view text)
{
    return AddRaw(name, Quote(text));
}

JsonObject& JsonObject::Add(std::string_view name, const JsonObject& object)
{
    // The object's text is copied now; members added to it later do not appear here.
    return AddRaw(name, object.Text());
}

JsonObject& JsonObject::AddRaw(std::string_view name, std::string_view json)
{
    // Every Add ends here. Neither `json` nor a repeated name is checked, so malformed text would
    // spoil the whole object.
    if (!m_members.empty()) {
        m_members += ',';
    }
    m_members.append(Quote(name)).append(":").append(json);
    return *this;
}

JsonObject& JsonObject::AddArray(std::string_view name, const std::vector<std::string>& elements)
{
    std::string list;
    for (const std::string& element : elements) {
        // Elements must not be empty, as the comma depends on the list having text already. No
        // elements give "[]".
        list.append(list.empty() ? "" : ",").append(element);
    }
    return AddRaw(name, '[' + list + ']');
}

std::string JsonObject::Quote(std::string_view text)
{
    // The copy also gives the writer a valid pointer when an empty view holds a null one.
    return Written([copy = std::string(text)](auto& writer) {
        writer.String(copy.data(), static_cast<rapidjson::SizeType>(copy.size()));
    });
}
