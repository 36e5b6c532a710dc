#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Numbers as the configuration files and the saved strings write them. Text without digits reads as 0.

int ToInt(const char* text);
float ToReal(const char* text);

/// A decimal number cut toward zero.
int ToTruncated(const char* text);

std::vector<std::string> SplitAt(const std::string& text, char separator);

/// Whole numbers separated by commas.
std::vector<int> ToInts(const std::string& text);

/// A record made of the first Width numbers.
template <class Record, std::size_t Width>
Record RecordFrom(const int* numbers)
{
    return [numbers]<std::size_t... I>(std::index_sequence<I...>)
    {
        return Record{numbers[I]...};
    }
    (std::make_index_sequence<Width>{});
}
