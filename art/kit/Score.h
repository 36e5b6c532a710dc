#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// The words of a score, without its bar lines.
std::vector<std::string> ScoreWords(const std::string& score);
/// Takes a note's letter and accidental off the front of `word`; gives its semitones above C.
std::optional<int> TakePitchClass(std::string_view& word);

} // namespace art
