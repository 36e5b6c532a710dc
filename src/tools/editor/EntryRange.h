#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace editor {

/// The numbers that one of the editor's entries takes, by what the game does with them.
struct EntryRange {
    const char* what;
    int least;
    int most;

    /// The number that the text stands for, read as the level file reads numbers ("12a3" is 12, "abc" is 0), when it
    /// lies in the range. A text beyond every whole number of the file lies outside it too.
    std::optional<int> Read(std::string_view text) const;
    /// Says why a text was refused.
    std::string Refusal() const;
};

/// As many as the top bar counts, and beans add theirs to them.
inline constexpr EntryRange kStepRange{"Moves or seconds", 1, 999};
/// A time bomb goes off when its count reaches 0, so it starts above.
inline constexpr EntryRange kBombRange{"A time bomb's count", 1, 99};
/// The three fill orders.
inline constexpr EntryRange kDropMethodRange{"The drop method", 0, 2};
/// 0 drops a key whenever one leaves; otherwise, every so many moves.
inline constexpr EntryRange kKeyMethodRange{"The key method", 0, 999};
/// 0 and 2 keep the file's colours, 1 draws them.
inline constexpr EntryRange kInitMethodRange{"The first fill", 0, 2};
/// Six shapes, and 7 for every other.
inline constexpr EntryRange kBlankTypeRange{"The board shape", 1, 7};
inline constexpr EntryRange kStarScoreRange{"A star's score", 0, 2147483647};
/// The energy of one award; with none, every special would give one.
inline constexpr EntryRange kPowerValueRange{"The energy of an award", 1, 2147483647};
/// The special kinds that a full energy bar can give.
inline constexpr EntryRange kPowerAwardRange{"The award", 0, 5};

// What the count window confirms. A target of none would be met before the first move, a weight of none is never drawn,
// and a bean or a birdhouse of none does nothing but sit there.
/// What the top bar shows beside the score, and under the icon of every other target.
inline constexpr EntryRange kScoreTargetRange{"The score to reach", 1, 99999};
inline constexpr EntryRange kTargetCountRange{"A target's count", 1, 999};
inline constexpr EntryRange kWeightRange{"A weight", 1, 999};
inline constexpr EntryRange kBeanCountRange{"A bean's count", 1, 99};
inline constexpr EntryRange kBirdhouseRange{"A birdhouse's lives", 1, 99};

} // namespace editor
