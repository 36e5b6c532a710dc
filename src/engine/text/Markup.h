#pragma once

#include "engine/text/RichText.h"

namespace engine {

/// A stretch of rich text in one style, or a picture.
struct MarkupRun {
    TextStyle style;
    std::string text;
    std::string picture{};
};

/// Never fails: a tag that it does not know is skipped, and a stray `<` or `&` is text.
std::vector<MarkupRun> ParseMarkup(std::string_view markup, const TextStyle& plain);

} // namespace engine
