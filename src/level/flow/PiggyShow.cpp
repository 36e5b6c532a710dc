/*
 * Pays the piggy bank its share of a level's coins and plays the animation for it, once per
 * object, provided the caller asks IsDue first.
 */
#include "level/flow/PiggyShow.h"

#include "core/CGameStatusMgr.h"
#include "level/LevelNodes.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kTagPiggyBoard = 1000101;
constexpr int kPiggyMultiplier = 4;

Action Appear()
{
    return Sequence(Delay(1.4f), FadeTo(0.15f, 255));
}

} // namespace

bool PiggyShow::IsDue() const
{
    return GameStatus().m_nPigStatus == 1 && !m_bPigGiftShown;
}

void PiggyShow::ShowPigGiftAnimation(int coins, Callback<> then)
{
    m_bPigGiftShown = true;
    m_bPlaying = true;
    // 30 coins put 120 into the bank. They are added before the animation starts, so the saving
    // does not depend on its end.
    const int saved = kPiggyMultiplier * coins;
    PlaySound("sound/New/FirstLevel_CrystalEmpowered.mp3");
    GameStatus().AddCoinToPigGift(saved);

    Sprite& board = ui::AddSprite(Layer(), "PigGift/GoldenPiggy_GameCollect_Board2.png", ui::ScreenCenter({0, 300}),
                                  1000100, kTagPiggyBoard);
    // The board is gone after 1.4 + 0.15 + 0.6 = 2.15 seconds, whether or not the piggy's own
    // animation has finished.
    board.Faded(0).Run(Sequence(Appear(), Delay(0.6f), RemoveSelf()));
    ui::AddLabel(board,
                 {.font = "PigGift/GoldenPiggy_ShowCollect_Font.fnt",
                  .at = board.Center() + Vec2(17, 12),
                  .z = 1,
                  .kerning = -1},
                 saved)
        .Faded(0)
        .Run(Appear());

    PlaySound("sound/New/GoldenPiggy_Collect.mp3");
    ui::AddArmature(Layer(), "PigGift/actions/GoldenPiggy.ExportJson", 0, ui::ScreenCenter(), 100010)
        .OnComplete([this, then = std::move(then)] {
            // Cleared before the callback, which may ask IsPlaying.
            m_bPlaying = false;
            then();
        });
}
