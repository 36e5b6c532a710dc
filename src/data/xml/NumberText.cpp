/*
 * Turns configuration text into numbers and lists without reporting errors: text that holds no
 * number becomes 0, and ToInts splits at commas before it converts each piece.
 */
#include "data/xml/NumberText.h"

#include "base/CGamePublic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

template <class Number>
Number ToNarrowed(const char* text)
{
    const double value = std::atof(text);
    if (std::isnan(value))
        return 0;
    using Limits = std::numeric_limits<Number>;
    // Casting a double that is outside the target's range is undefined, so it is clamped first:
    // for int, "3e9" gives 2147483647 and "-2.9" gives -2.
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

} // namespace

int ToInt(const char* text)
{
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

float ToReal(const char* text)
{
    return ToNarrowed<float>(text);
}

int ToTruncated(const char* text)
{
    return ToNarrowed<int>(text);
}

std::vector<std::string> SplitAt(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    CGamePublic::SplitString(text, pieces, separator);
    return pieces;
}

std::vector<int> ToInts(const std::string& text)
{
    const std::vector<std::string> pieces = SplitAt(text, ',');
    std::vector<int> numbers;
    numbers.reserve(pieces.size());
    for (const std::string& piece : pieces)
        numbers.push_back(ToInt(piece.c_str()));
    return numbers;
}
