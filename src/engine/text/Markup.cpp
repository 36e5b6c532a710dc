/*
 * Turns markup into a flat list of runs in one scan from left to right. Opening `font` and `b`
 * tags push a changed copy of the current style on a stack, closing ones pop it, and each run
 * copies the style on top. The plain style at the bottom stays, so there is a current style at any
 * point.
 */
#include "engine/text/Markup.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

// Goes over the text once, so what an entity yields isn't decoded again: `&amp;lt;` becomes
// `&lt;`. An `&` that begins no known entity is copied as it is.
std::string Unescaped(std::string_view text)
{
    constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string plain;
    while (!text.empty()) {
        const auto entity =
            std::ranges::find_if(kEntities, [text](const auto& e) { return text.starts_with(e.first); });
        const bool found = entity != std::end(kEntities);
        plain += found ? entity->second : text.front();
        text.remove_prefix(found ? entity->first.size() : 1);
    }
    return plain;
}

/// The value may be in either kind of quotes, or in none.
std::string_view Attribute(std::string_view tag, const std::string& name)
{
    // The space in front keeps `face` from matching inside a longer name; the 2 below skips that
    // space and the `=`.
    const std::size_t at = tag.find(' ' + name + '=');
    if (at == kNotFound) {
        return {};
    }
    const std::string_view rest = tag.substr(at + name.size() + 2);
    const bool quoted = rest.starts_with('"') || rest.starts_with('\'');
    // The value ends at the same quote that opened it, so the other kind may stand inside.
    return quoted ? rest.substr(1, rest.find(rest.front(), 1) - 1) : rest.substr(0, rest.find(' '));
}

// Works on a copy of the enclosing style, so attributes that are missing, or a size that doesn't
// parse, keep the outer value.
TextStyle WithFontTag(TextStyle style, std::string_view tag)
{
    if (const std::string_view face = Attribute(tag, "face"); !face.empty()) {
        style.face = face;
    }
    if (const std::string_view size = Attribute(tag, "size"); !size.empty()) {
        std::from_chars(size.data(), size.data() + size.size(), style.size);
    }
    // Seven characters are the `#` and the six digits read below; `#ff8000` gives 255, 128 and 0.
    if (const std::string_view color = Attribute(tag, "color"); color.size() >= 7 && color.front() == '#') {
        int rgb = 0;
        std::from_chars(color.data() + 1, color.data() + 7, rgb, 16);
        style.color = {rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff};
    }
    return style;
}

void ApplyTag(std::string_view tag, std::vector<TextStyle>& styles, std::vector<MarkupRun>& runs)
{
    // Searching from 1 keeps the slash of `/font` in the name, while `br/` still gives `br`.
    const std::string_view name = tag.substr(0, tag.find_first_of(" /", 1));
    if (name == "font") {
        styles.push_back(WithFontTag(styles.back(), tag));
    } else if (name == "b") {
        styles.push_back(styles.back());
        // Either closing tag pops the newest style, whichever tag pushed it. The size check keeps
        // the plain style in place when closing tags outnumber opening ones.
        styles.back().bold = true;
    } else if ((name == "/font" || name == "/b") && styles.size() > 1) {
        styles.pop_back();
    } else if (name == "br") {
        runs.push_back({styles.back(), "\n"});
    } else if (name == "img") {
        runs.push_back({styles.back(), "", std::string(Attribute(tag, "src"))});
    }
}

} // namespace

std::vector<MarkupRun> ParseMarkup(std::string_view markup, const TextStyle& plain)
{
    std::vector<MarkupRun> runs;
    std::vector<TextStyle> styles{plain};
    while (!markup.empty()) {
        // A `<` that meets another `<` before any `>`, or no `>` at all, is text.
        const std::size_t tagEnd = markup.front() == '<' ? markup.find_first_of("<>", 1) : kNotFound;
        if (tagEnd != kNotFound && markup[tagEnd] == '>') {
            ApplyTag(markup.substr(1, tagEnd - 1), styles, runs);
            markup.remove_prefix(tagEnd + 1);
        } else {
            // Searching from 1 takes a stray `<` along as text, so each pass consumes at least one
            // character and the loop ends.
            const std::string_view text = markup.substr(0, markup.find('<', 1));
            runs.push_back({styles.back(), Unescaped(text)});
            markup.remove_prefix(text.size());
        }
    }
    return runs;
}

} // namespace engine
