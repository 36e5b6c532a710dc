/*
 * Plain records for interface texts, with two tables that find a text by a whole number.
 */
#pragma once

#include <map>
#include <string>

/// Each from 0 to 255.
struct WordColor {
    float r = 0;
    float g = 0;
    float b = 0;
};

/// An interface text.
struct WordInfo {
    int Type = 0;
    WordColor ContentColor;
    std::string Value;
};

using WordTable = std::map<int, WordInfo>;
using PlainTextTable = std::map<int, std::string>;
