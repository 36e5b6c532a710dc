/*
 * Makes bitmap labels from a style and supplies text for them, from numbers, the word table, a
 * countdown or a function polled on a timer.
 */
#include "ui/Labels.h"

#include "base/CGamePublic.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"

#include <algorithm>

using namespace engine;

namespace ui {

BitmapLabel& AddLabel(Node& parent, const LabelStyle& style, std::string_view text)
{
    BitmapLabel& label = parent.Add<BitmapLabel>(style.font, text);
    label.SetKerning(style.kerning);
    return label.At(style.at).Anchored(style.anchor).Z(style.z).Tagged(style.tag);
}

BitmapLabel& AddLabel(Node& parent, const LabelStyle& style, int number)
{
    return AddLabel(parent, style, std::to_string(number));
}

void KeepText(Label& label, float interval, std::function<std::string()> text)
{
    label.SetText(text());
    // The timer belongs to the label, so the reference it captures stays good for as long as it
    // ticks.
    label.Every(interval, "KeepText", [&label, text = std::move(text)] { label.SetText(text()); });
}

std::string CountdownText(int seconds)
{
    constexpr int kHour = 3600;
    // 3599 gives "59:59" and 3600 gives "01:00:00"; -5 is raised to 0 and gives "00:00".
    return seconds < kHour ? CGamePublic::MinutesSeconds(std::max(seconds, 0))
                           : CGamePublic::HoursMinutesSeconds(seconds);
}

std::string Word(int id)
{
    return FindOrEmpty(CConfigFileMgr::instance()->getWordInfo(), id).Value;
}

std::string BracketsToMarkup(std::string text)
{
    // No byte of a multi-byte UTF-8 character is a bracket, so bytes can be replaced blindly.
    std::ranges::replace(text, '[', '<');
    std::ranges::replace(text, ']', '>');
    return text;
}

} // namespace ui
