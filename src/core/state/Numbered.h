#pragma once

#include <iterator>

/// The entry of a list whose entries are numbered from 1, or null outside it.
template <class List>
auto* Numbered(List& list, int number)
{
    return number >= 1 && number <= std::ssize(list) ? list.data() + (number - 1) : nullptr;
}

/// That entry's value, or 0.
template <class List>
int NumberedOrZero(const List& list, int number)
{
    const int* entry = Numbered(list, number);
    return entry ? *entry : 0;
}

/// How a task, a task reward or an honour step is numbered in the save.
constexpr int CompositeId(int group, int member)
{
    return static_cast<int>(group * 1000LL + member);
}
