/*
 * Parses configuration XML with TinyXML and reads typed values from its elements. ReadXml owns the
 * document and the error text, and an XmlElement only points at both, so no view may outlive the
 * read callback. Require writes the first failure into that shared text, and from then on the list
 * readers return empty results.
 */
#include "data/xml/XmlElement.h"

#include <fmt/format.h>
#include <tinyxml.h>

namespace {

// A return becomes a line feed at once, and a line feed right after it is dropped, so "a\r\nb\rc"
// gives "a\nb\nc".
std::string WithUnixLineEnds(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    bool afterReturn = false;
    for (const char character : text) {
        if (character != '\n' || !afterReturn)
            result += character == '\r' ? '\n' : character;
        afterReturn = character == '\r';
    }
    return result;
}

} // namespace

XmlResult ReadXml(std::string_view text, const std::function<void(XmlElement)>& read)
{
    // The parser steps over a whole UTF-8 sequence at once, so one cut short must still find zeros behind it.
    constexpr std::size_t kLongestSequence = 4;
    // Cuts the text at its first zero byte; without one, find gives npos and substr keeps
    // everything.
    std::string source = WithUnixLineEnds(text.substr(0, text.find('\0')));
    source.append(kLongestSequence, '\0');

    TiXmlDocument document;
    document.Parse(source.c_str());
    if (document.Error())
        return {fmt::format("line {}: {}", document.ErrorRow(), document.ErrorDesc())};
    if (!document.RootElement())
        return {"no root element"};
    // The views write their failures into this string, so it must exist before the root view is
    // built.
    XmlResult result;
    read(XmlElement(document.RootElement(), result.Error));
    return result;
}

XmlElement::XmlElement(const TiXmlElement* element, std::string& error) : m_pElement(element), m_pError(&error) {}

XmlElement XmlElement::Child(const char* name) const
{
    return {m_pElement ? m_pElement->FirstChildElement(name) : nullptr, *m_pError};
}

XmlElement XmlElement::Next(const char* name) const
{
    if (!m_pElement)
        return *this;
    return {name ? m_pElement->NextSiblingElement(name) : m_pElement->NextSiblingElement(), *m_pError};
}

std::vector<XmlElement> XmlElement::Children(const char* name) const
{
    std::vector<XmlElement> children;
    for (XmlElement child = Child(name); child.Exists(); child = child.Next(name))
        children.push_back(child);
    return children;
}

bool XmlElement::Require(bool holds, const char* what) const
{
    // The result tells whether the whole document is still good: after an earlier failure it is
    // false even when this check holds.
    if (!holds && !Failed()) {
        const int line = m_pElement ? m_pElement->Row() : 0;
        const char* name = m_pElement ? m_pElement->Value() : "";
        *m_pError = fmt::format("line {}: <{}> has no valid {}", line, name, what);
    }
    return !Failed();
}

const char* XmlElement::Find(const char* attribute) const
{
    return m_pElement ? m_pElement->Attribute(attribute) : nullptr;
}

std::string XmlElement::Text(const char* attribute) const
{
    const char* text = Find(attribute);
    return text ? text : "";
}

int XmlElement::Int(const char* attribute, int fallback) const
{
    const char* text = Find(attribute);
    // The fallback is only for an absent attribute; one that is present without digits gives 0.
    return text ? ToInt(text) : fallback;
}

float XmlElement::Real(const char* attribute, float fallback) const
{
    const char* text = Find(attribute);
    return text ? ToReal(text) : fallback;
}

int XmlElement::Truncated(const char* attribute) const
{
    return ToTruncated(Text(attribute).c_str());
}

std::vector<int> XmlElement::Ints(const char* attribute) const
{
    return Failed() ? std::vector<int>{} : ToInts(Text(attribute));
}

NumberGroups XmlElement::Groups(const char* attribute) const
{
    NumberGroups groups;
    if (!Failed())
        for (const std::string& entry : SplitAt(Text(attribute), '|'))
            groups.push_back(ToInts(entry));
    return groups;
}

TwoNumber XmlElement::LeadingPair(const char* attribute) const
{
    const std::vector<int> numbers = Ints(attribute);
    // Has is tested first, so an absent attribute gives {0, 0} without failing, while "5" fails
    // the document and "5,3,2" gives {5, 3}.
    if (!Has(attribute) || !Require(numbers.size() >= 2, attribute))
        return {};
    return {numbers[0], numbers[1]};
}

engine::Vec2 XmlElement::Point(const char* attribute) const
{
    const auto [x, y] = Pair(attribute);
    return {static_cast<float>(x), static_cast<float>(y)};
}
