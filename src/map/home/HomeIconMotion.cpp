/*
 * Moves the icon columns out past the window's sides and back, and pops an icon that has just
 * become available. ShowBtn starts one slide for each icon it lists, towards the resting place
 * that Add recorded or towards the hidden side. The daily and honours slides also carry a callback
 * that runs on arrival and plays the pop if its flag is due.
 */
#include "core/CGameStatusMgr.h"
#include "map/home/GameUILayer.h"
#include "map/home/HomeIcons.h"
#include "ui/Ui.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kColumnInset = 61;
constexpr float kSecondsPerIconWidth = 0.3f;

float HiddenX(HomeIcons::Column column)
{
    return column == HomeIcons::Column::Left ? -kColumnInset : WindowSize().width + kColumnInset;
}

/// A slide may have cut the icon's pop short.
void RestoreScale(const HomeIcons::Icon& icon)
{
    // The time shrinks as the scale grows: about 0.94 seconds from 0.2, about 0.68 from 1. This
    // has to run after Slide, which stops all actions of the icon.
    if (icon) {
        icon->Run(ScaleTo(1 - icon->Scale() / 3 + 0.01f, 1));
    }
}

} // namespace

void HomeIcons::Slide(const Icon& icon, Column column, bool show, Callback<> onArrived) const
{
    if (!icon) {
        return;
    }
    const float x = show ? ShownX(*icon) : HiddenX(column);
    // The speed follows the icon's width: one that is 100 wide and travels 122 takes 122 * 0.3 /
    // 100, about 0.37 seconds. The floor of 1 prevents a division by a zero width.
    const float seconds = std::abs(x - icon->X()) * kSecondsPerIconWidth / std::max(icon->Width(), 1.0f);
    // Without this, a slide reversed halfway would compete with the earlier one, whose arrival
    // callback could still run.
    icon->StopAllActions();
    icon->Run(Sequence(MoveTo(seconds, {x, icon->Y()}), Call(show ? onArrived : Callback<>())));
}

float HomeIcons::ShownX(Column column)
{
    return column == Column::Left ? kColumnInset : WindowSize().width - kColumnInset;
}

float HomeIcons::ShownX(const Node& icon) const
{
    // An icon that Add did not place counts as already at rest, so a slide in leaves it where it
    // is.
    const auto found = m_mapShownX.find(&icon);
    return found != m_mapShownX.end() ? found->second : icon.X();
}

void HomeIcons::ShowBtn(bool show)
{
    for (const Icon& icon : {m_pSkyExpressBtn, m_pMailBtn, m_pRedPackgeBtn}) {
        Slide(icon, Column::Right, show);
    }
    for (const Icon& icon : {m_pPinkBtn, m_pDailyVideoBtn, m_pZeluBtn, m_pGreenHouseBtn}) {
        Slide(icon, Column::Left, show);
    }
    Slide(m_pAnnorBtn, Column::Left, show, [this] { AnnorMoveInOverCallBack(); });
    if (show) {
        RestoreScale(m_pAnnorBtn);
    }
    Slide(m_pDailyBtn, Column::Right, show, [this] { DailyMoveInOverCallBack(); });
    RestoreScale(m_pDailyBtn);

    // The hint reaches into the screen even when its icon has left.
    if (Node* hint = m_pGreenHouseBtn ? m_pGreenHouseBtn->ChildByTag(kTagGreenHouseHint) : nullptr) {
        hint->SetVisible(show && GameStatus().CheckGreenHouseTaskNumber() > 0);
    }
}

void HomeIcons::DailyMoveInOverCallBack()
{
    PopAsNew(m_pDailyBtn, m_bDailyPop);
}

void HomeIcons::AnnorMoveInOverCallBack()
{
    PopAsNew(m_pAnnorBtn, m_bAnnorPop);
}

void HomeIcons::PigMoveInOverCallBack()
{
    PopAsNew(m_pPigBtn, m_bPigPop);
}

void HomeIcons::PopAsNew(const Icon& icon, bool& due)
{
    // The order of the tests matters: with no icon the flag stays due, and otherwise the exchange
    // clears it so that the pop plays once.
    if (!icon || !std::exchange(due, false)) {
        return;
    }
    ui::PlaySound("sound/New/NewSystemIcon.mp3");
    const Action flash = Call([this](Node& node) { DailyMenuScaleCallBack(node); });
    icon->Hidden(false).Scaled(0.2f).Run(Sequence(ScaleTo(0.3f, 1.1f), flash, ScaleTo(0.1f, 1)));
}

void HomeIcons::DailyMenuScaleCallBack(const Node& icon)
{
    constexpr int kFlashMovement = 2;
    ui::PlaySound(ui::kSoundAwardReach);
    ui::PlayOnce(m_home, "Award/RewardLight.ExportJson", kFlashMovement, icon.Position(), 50);
}
