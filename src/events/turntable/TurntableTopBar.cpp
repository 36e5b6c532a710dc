#include "events/turntable/TurntableTopBar.h"

#include "base/CGamePublic.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "engine/Engine.h"
#include "events/turntable/TurntableRules.h"
#include "ui/Ui.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kTagDaysLeft = 101;
constexpr Vec2 kTimeOffset{24, 1};
constexpr Vec2 kDaysOffset{38, 1};

/// A point of the design area's top row, moved up with the window's top edge on a tall screen.
Vec2 AtTop(float x, float y)
{
    return {ui::Origin().x + x, 2 * ui::Origin().y + y - ui::SafeBorder().x};
}

} // namespace

TurntableTopBar::TurntableTopBar(Node& screen, Callback<> onClose)
{
    m_pCloseButton = ui::AddButton(screen,
                                   {.pictures = "PinkAward/Turntable_Btn_Close_1.0.png",
                                    .pressed = "PinkAward/Turntable_Btn_Close_1.1.png",
                                    .at = AtTop(580, 910),
                                    .z = 99},
                                   std::move(onClose));

    Sprite& bar = ui::AddSprite(screen, "SelectStage/Select_CoinShow_ClickArea.png", AtTop(320, 972), 100)
                      .Anchored(anchors::kTop);
    m_pBar = bar;

    Sprite& coins = ui::AddSprite(bar, "PinkAward/Turntable_CoinShow.png", bar.Center() + Vec2{130, -10}, 1000);
    m_pMoneyLabel = ui::AddLabel(
        coins, {.font = "PinkAward/Turntable_CoinShowFont.fnt", .at = coins.Center() + Vec2{19, 2}, .kerning = -2},
        GameStatus().GetMoney());
    m_vCounterPos = bar.ToWorld(coins.Position() - Vec2{30, 0});

    Sprite& clock =
        ui::AddSprite(bar, "PinkAward/Turntable_Countdown_Backgroud.png", bar.Center() + Vec2{-130, -10}, 1000);
    m_pCountdownLabel = ui::AddLabel(
        clock, {.font = "PinkAward/Turntable_Countdown_Number.fnt", .at = clock.Center() + kTimeOffset, .kerning = -1},
        "20:20");
}

void TurntableTopBar::UpdateMoneyShow()
{
    m_pMoneyLabel->SetText(std::to_string(GameStatus().GetMoney()));
}

void TurntableTopBar::TimeLeftScheduleSelector()
{
    Label& label = *m_pCountdownLabel;
    label.RemoveChildByTag(kTagDaysLeft);
    if (SecondsSince(GameStatus().m_nSpStartTime) < 0) {
        return;
    }
    const turntable::Countdown countdown =
        turntable::CountdownOn(GameStatus().GetSpDayIndex(), CGamePublic::SecondsToMidnight(GameTime()));
    label.SetText(countdown.text).At(label.Parent()->Center() + (countdown.inDays ? kDaysOffset : kTimeOffset));
    if (countdown.inDays) {
        ui::AddSprite(label, "PinkAward/Turntable_Countdown_Days Left.png", label.Center() - Vec2{17, 0}, 1,
                      kTagDaysLeft);
    }
    if (countdown.urgent) {
        label.SetColor({255, 0, 0});
    }
}

void TurntableTopBar::DoTopUiAnimation(bool show)
{
    const Vec2 to = AtTop(320, 967) + Vec2{0.0f, show ? 0 : m_pBar->Height()};
    m_pBar->StopAllActions();
    m_pBar->Run(MoveTo(std::abs(to.y - m_pBar->Y()) * 0.3f / m_pBar->Height(), to));
    m_pCloseButton->StopAllActions();
    m_pCloseButton->Run(show ? FadeTo(0.1f, 255) : FadeTo(0.2f, 0));
}
