#pragma once

#include "base/Random.h"
#include "data/records/StageInfo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace LuckyKind {
/// What the value of a `LuckySpecialItemType` means.
enum Code : int { Element = 1, Block = 2, Special = 3 };
} // namespace LuckyKind

int TotalWeight(const LuckyList& list);

/// The index of an entry drawn by weight; 0 when the weights add up to nothing.
int FindChoosedElementByPro(const LuckyList& list);

/// An index below `size`, which must not be 0.
inline std::size_t RandomIndex(std::size_t size)
{
    return Random().Below(static_cast<int>(size));
}

/// The list must not be empty.
template <class List>
auto RandomEntry(const List& list)
{
    return list[RandomIndex(list.size())];
}

/// Shuffles `size` things, from the last down, through `exchange(i, j)`.
template <class Exchange>
void ShuffleBy(std::size_t size, Exchange exchange)
{
    for (std::size_t left = size; left > 0; --left)
        exchange(left - 1, RandomIndex(left));
}

template <class List>
void ShuffleList(List&& list)
{
    ShuffleBy(list.size(), [&](std::size_t i, std::size_t j) { std::swap(list[i], list[j]); });
}

/// Hands up to `count` distinct candidates to `take`, in random order, and returns how many.
template <class T, class Take>
int PickAtRandom(std::vector<T> candidates, int count, Take take)
{
    int taken = 0;
    for (; taken < count && !candidates.empty(); ++taken) {
        T& picked = candidates[RandomIndex(candidates.size())];
        take(picked);
        picked = candidates.back();
        candidates.pop_back();
    }
    return taken;
}

template <class T>
void AppendAtRandom(std::vector<T> candidates, int count, std::vector<T>& out)
{
    PickAtRandom(std::move(candidates), count, [&](const T& picked) { out.push_back(picked); });
}

/// As `AppendAtRandom`, but when every candidate is wanted they keep their order.
template <class T>
void AppendSomeOrAll(std::vector<T> candidates, int count, std::vector<T>& out)
{
    if (std::cmp_less(count, candidates.size()))
        AppendAtRandom(std::move(candidates), count, out);
    else
        out.insert(out.end(), candidates.begin(), candidates.end());
}
