#include "app/SaveNotices.h"

#include "engine/app/Director.h"
#include "engine/services/Services.h"
#include "ui/Notice.h"

namespace {

enum NoticeTag : int { kTagDamagedSave = 1, kTagCannotSave };

constexpr float kDamagedSaveSeconds = 8;
constexpr const char* kCannotSave = "Progress cannot be saved. Is the disk full?";

void ShowWhetherWritingFails()
{
    const bool failing = engine::GetStore().IsFailing();
    if (failing == ui::IsNoticeShown(kTagCannotSave))
        return;
    if (failing)
        ui::ShowNotice(kTagCannotSave, kCannotSave);
    else
        ui::HideNotice(kTagCannotSave);
}

} // namespace

std::string DamagedSaveText(int valuesSaved)
{
    return valuesSaved > 0 ? "The save was damaged. What could be read is kept."
                           : "The save was damaged and could not be read.";
}

void WatchTheSave()
{
    if (const auto& damage = engine::GetStore().Damage())
        ui::ShowNotice(kTagDamagedSave, DamagedSaveText(damage->valuesSaved), kDamagedSaveSeconds);
    // The store commits at the end of every frame, so every frame may change the answer.
    engine::Director::Current().Overlay().Every(0, "save notices", [](float) { ShowWhetherWritingFails(); });
}
