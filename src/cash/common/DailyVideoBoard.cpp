/*
 * Opens the board of free videos on a cash screen and wires its close button and reports to a
 * DailyVideos object, which the caller receives.
 */
#include "cash/common/DailyVideoBoard.h"

#include "core/CJniCALLMgr.h"
#include "ui/Buttons.h"
#include "ui/ModalPanel.h"

namespace cash {

std::unique_ptr<DailyVideos> ShowDailyVideos(ui::ModalPanel& screen, const DailyVideoRules& rules, int from,
                                             engine::Callback<> onWatched)
{
    const auto report = [from](DailyVideoKind kind) {
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventVideoOffer, kind == DailyVideoCoins ? 1 : 2, from);
    };
    auto videos = std::make_unique<DailyVideos>(
        screen, rules, DailyVideos::Hooks{.onStarted = report, .onWatched = std::move(onWatched)});
    engine::Sprite& board = screen.PopIn("FreeGift/FreeGift_Board.png", 540, {.z = ui::kButtonZ + 1});
    // Refers to the object itself and not to the local pointer, so it survives the return. The
    // caller must keep the object as long as the button can be pressed.
    ui::AddButton(board, {.pictures = "FreeGift/FreeGift_Close", .at = {466, 514}},
                  [&shown = *videos] { shown.Leave(); });
    videos->Show();
    return videos;
}

} // namespace cash
