/*
 * Turns the store's reports of damage and of failed writes into notices for the player.
 * WatchTheSave shows the damage notice at once, if there is cause, and leaves a timer on the
 * director's overlay that compares the store's present failure with the text last shown. Each
 * notice has its own tag, by which the lasting one is found and hidden.
 */
#include "app/SaveNotices.h"

#include "engine/app/Director.h"
#include "engine/services/Services.h"
#include "ui/Notice.h"

#include <fmt/format.h>

#include <utility>

namespace {

enum NoticeTag : int { kTagDamagedSave = 1, kTagCannotSave };

constexpr float kDamagedSaveSeconds = 8;
constexpr const char* kCannotSave = "Progress cannot be saved. Is the disk full?";

/// `shown` is what the notice says, empty while there is none.
void ShowWhetherWritingFails(std::string& shown)
{
    const std::optional<engine::WriteFailure>& failure = engine::GetStore().Failure();
    std::string text = failure ? CannotSaveText(*failure) : std::string();
    // The second test catches a notice that vanished by other means: its text is unchanged, yet it
    // has to be shown again.
    if (text == shown && ui::IsNoticeShown(kTagCannotSave) == !text.empty())
        return;
    shown = std::move(text);
    if (shown.empty())
        ui::HideNotice(kTagCannotSave);
    else
        ui::ShowNotice(kTagCannotSave, shown);
}

} // namespace

std::string CannotSaveText(const engine::WriteFailure& failure)
{
    return failure.diskFull ? kCannotSave : fmt::format("Progress cannot be saved: {}.", failure.reason);
}

std::string DamagedSaveText(int valuesSaved)
{
    return valuesSaved > 0 ? "The save was damaged. What could be read is kept."
                           : "The save was damaged and could not be read.";
}

// Damage is looked at once, here. The text last shown lives in the timer's mutable closure and so
// carries over from one call to the next.
void WatchTheSave()
{
    if (const auto& damage = engine::GetStore().Damage())
        ui::ShowNotice(kTagDamagedSave, DamagedSaveText(damage->valuesSaved), kDamagedSaveSeconds);
    // The store commits at the end of every frame, so every frame may change the answer.
    engine::Director::Current().Overlay().Every(
        0, "save notices", [shown = std::string()](float) mutable { ShowWhetherWritingFails(shown); });
}
