#pragma once

#include "shop/video/DailyVideos.h"

namespace cash {

/// Puts the free gifts' board on a cash screen, under that screen's own rules. The screen keeps the result.
std::unique_ptr<DailyVideos> ShowDailyVideos(ui::ModalPanel& screen, const DailyVideoRules& rules, int from,
                                             engine::Callback<> onWatched);

} // namespace cash
