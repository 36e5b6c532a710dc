/*
 * Builds the map's feature icons and stacks them in a left and a right column. Each builder picks
 * a locked or open look from the reach stage or an event's state, passes it to Add with a tap
 * handler from HomeIconTaps, and keeps the button in a handle. Add takes the column's next slot,
 * so the order of the builder calls is the order on the screen. It also records where each icon
 * rests, which the slides need later. A builder that adds nothing leaves its handle empty, and
 * users of that handle have to check it.
 */
#include "map/home/HomeIcons.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/FeatureStages.h"
#include "map/home/GameUILayer.h"
#include "map/home/HomeIconTaps.h"
#include "map/home/IconHighlight.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// Transparent: the icon's animation draws it.
constexpr const char* kClickArea = "FreeGift/FreeGift_Icon_ClickArea.png";
constexpr float kDotInsetOnClickArea = 10;
constexpr float kDotInset = 25;

bool HasReached(int stage)
{
    return GameStatus().GetReachStage() >= stage;
}

Label& AddEventCountdown(Node& icon, const char* font)
{
    // The zeros are only a starting text; the builders keep the returned label in a handle so that
    // the time can be set later.
    return ui::AddLabel(icon, {.font = font, .at = {icon.Width() / 2, 19}, .tag = 0, .kerning = -2}, "00:00:00");
}

void AddGreenHouseHint(Node& icon)
{
    constexpr int kHints = 3;
    // The pictures are numbered from 1, hence the shift of the random number.
    const std::string picture = fmt::format("ChooseItemLayer/Select_FlowingTxt_{}.png", Random().Below(kHints) + 1);
    // As a child of the icon the hint slides along with it, and the tag is how ShowBtn finds it
    // again.
    ui::AddSprite(icon, picture, {icon.Width(), icon.Height() / 2}, 100, HomeIcons::kTagGreenHouseHint)
        .Anchored(anchors::kLeft)
        .Run(ui::Bob({25, 0}));
}

} // namespace

int HomeIcons::TopOffsetForWindow()
{
    // Squat windows start the columns 15 lower: 1024 by 768 has a ratio of 1.33 and gets 296,
    // while 960 by 640 is exactly 1.5 and gets 281.
    return WindowSize().height / WindowSize().width < 1.5f ? 296 : 281;
}

HomeIcons::Place HomeIcons::PlaceInColumn(ColumnFill& fill, int slot, float step, float top, float height)
{
    // Slots are counted over the whole side, so the first slot of the current column is subtracted
    // to start again from the top after a wrap.
    float y = top - static_cast<float>(slot - fill.firstSlot) * step;
    // With top 855, step 140 and height 100, slot 5 stands at 155 and stays. Slot 6 would stand at
    // 15, less than 50, so it moves to 855 in a new column, 122 further in. The second condition
    // lets the first icon of a column stay even in a very low window; otherwise every slot there
    // would open another column.
    if (y < height / 2 && slot > fill.firstSlot) {
        fill = {.firstSlot = slot, .inward = fill.inward + 1};
        y = top;
    }
    return {static_cast<float>(fill.inward) * kColumnPitch, y};
}

Button& HomeIcons::Add(Column column, const Look& look, Callback<> onTap, float step)
{
    const bool left = column == Column::Left;
    // The counters only go up, so a removed icon leaves a gap and the others keep their places.
    const int slot = left ? m_iLeftSlot++ : m_iRightSlot++;
    const float top = WindowSize().height - ui::SafeBorder().x - static_cast<float>(m_iTopOffset);
    // The button comes first because its height decides whether it still fits in the column.
    Button& icon = ui::AddButton(m_home, {.pictures = look.picture, .pressed = look.pressed, .menuTag = look.menuTag},
                                 std::move(onTap));
    const Place place = PlaceInColumn(left ? m_leftFill : m_rightFill, slot, step, top, icon.Height());
    // Insets are positive towards the middle, which is to the right in the left column and to the
    // left in the right one.
    const float x = ShownX(column) + (left ? place.inset : -place.inset);
    icon.SetPosition({x, place.y});
    // The column's own x would not do for an icon in an inner column, so the exact value is kept
    // per icon.
    m_mapShownX[&icon] = x;
    return icon;
}

void HomeIcons::Remove(Icon& icon)
{
    if (icon) {
        // The button sits in a menu of its own, and removing that takes both off the screen. The
        // handle is then reset so that later checks see no icon.
        ui::MenuOf(*icon).RemoveFromParent();
        icon.Reset();
    }
}

void HomeIcons::BuildColumns()
{
    // The first four fill the right column from the top down, the other five the left one.
    CheckAndShowRedPackgeSystem();
    CheckAndShowMailSystem();
    CheckAndShowSkyExpress();
    CheckAndShowDaily();

    CheckAndShowZeluAward();
    CheckAndShowDailyVideo();
    CheckAndHandleAnnor();
    CheckAndShowGreenHouse();
    CheckAndShowPinkSystem();
}

void HomeIcons::CheckAndShowRedPackgeSystem()
{
    Button& icon = Add(Column::Right, {kClickArea}, [this] { m_home.Taps().RedPackgeCallBack(); });
    highlight::Add(icon, highlight::EnvelopeWaiting, highlight::kTagResting);
    ui::AddLabel(icon,
                 {.font = "SelectStage/Select_Icon_OLRed_Font.fnt",
                  .at = {icon.Width() / 2, 12},
                  .z = 1001,
                  .tag = ui::RedDot::kTagCount,
                  .kerning = -1},
                 "03:00");
    m_pRedPackgeBtn = icon;
}

void HomeIcons::CheckAndShowMailSystem()
{
    m_pMailBtn = Add(Column::Right, {"Mail/Mailbox_Icon_1.0.png"}, [this] { m_home.Taps().MailCallBack(); });
}

void HomeIcons::CheckAndShowSkyExpress()
{
    const CGameStatusMgr& status = GameStatus();
    const auto onTap = [this] { m_home.Taps().SkyExpressCallBack(); };
    if (!HasReached(kSkyExpressFromStage)) {
        m_pSkyExpressBtn = Add(Column::Right, {"Home/SkyExpress_Icon_Lock.png"}, onTap);
        return;
    }
    // Once the express is finished it gets no icon at all, and the daily icon moves up into the
    // slot that it would have taken.
    if (status.m_nSkyExpressShow != 0 && status.m_nSkyExpressIndex >= DailyRewards::kSkyExpressFinished) {
        return;
    }
    Button& icon = Add(Column::Right, {"SkyExpress/SkyExpress_Icon_ClickArea.png"}, onTap);
    ui::RedDot::AddTo(icon, kDotInsetOnClickArea);
    // Unlike the other icons, it counts as active while it waits.
    if (status.CheckSkyExpressAutoShow()) {
        highlight::Add(icon, highlight::ExpressClaimable, highlight::kTagResting);
    } else {
        highlight::Add(icon, highlight::ExpressWaiting);
    }
    m_pSkyExpressBtn = icon;
}

void HomeIcons::CheckAndShowDaily()
{
    // The locked icon is always visible. An open one that is still hidden already holds its slot
    // and slides with the column, and PopAsNew reveals it.
    const bool open = HasReached(kDailyAwardFromStage);
    m_pDailyBtn = Add(Column::Right, {open ? "Daily/DailyRewards_Icon_0.png" : "Home/DailyRewards_Icon_Lock.png"},
                      [this] { m_home.Taps().DailyCallBack(); });
    // It waits for its guide to bring it in, but no guide starts at the last stage.
    m_pDailyBtn->Hidden(open && GameStatus().m_nFirstDaily == 0 && !HasReached(kMaxStage));
}

void HomeIcons::CheckAndShowZeluAward()
{
    m_pZeluBtn = Add(Column::Left, {"ZeluAward/Zelu_Vip_Icon0.png", "ZeluAward/Zelu_Vip_Icon1.png"},
                     [this] { m_home.Taps().ZeluCallBack(); });
    ui::RedDot::AddTo(*m_pZeluBtn, kDotInset);
}

void HomeIcons::CheckAndShowDailyVideo()
{
    m_pDailyVideoBtn = Add(Column::Left, {kClickArea}, [this] { m_home.Taps().DailyVideoCallBack(); });
    ui::RedDot::AddTo(*m_pDailyVideoBtn, kDotInsetOnClickArea);
    highlight::Add(*m_pDailyVideoBtn, highlight::VideoResting, highlight::kTagResting);
}

void HomeIcons::CheckAndHandleAnnor()
{
    const bool open = HasReached(kHonoursFromStage);
    m_pAnnorBtn = Add(Column::Left, {open ? "Annor/DuzeZurez_SystemIcon.png" : "Home/DuzeZurez_SystemIcon_Lock.png"},
                      [this] { m_home.Taps().AnnorCallBack(); });
    if (open) {
        ui::RedDot::AddTo(*m_pAnnorBtn, kDotInset);
    }
}

void HomeIcons::CheckAndShowGreenHouse()
{
    const bool open = HasReached(kGardenFromStage);
    const Look look = open
                          ? Look{"GreenHouse/GreenHouse_Icon_0.png", "GreenHouse/GreenHouse_Icon_1.png", MenuGreenHouse}
                          : Look{.picture = "Home/GreenHouse_Icon_Lock.png", .menuTag = MenuGreenHouse};
    // The tag goes on both the menu and the button, for the locked look too.
    m_pGreenHouseBtn = Add(Column::Left, look, [this] { m_home.Taps().GreenHouseCallBack(); }).Tagged(MenuGreenHouse);
    if (!open) {
        return;
    }
    ui::RedDot::AddTo(*m_pGreenHouseBtn, kDotInset);
    // The hint is created here or not at all: ShowBtn only shows or hides one that exists,
    // depending on the number of tasks at that moment.
    if (GameStatus().CheckGreenHouseTaskNumber() > 0) {
        AddGreenHouseHint(*m_pGreenHouseBtn);
    }
}

void HomeIcons::CheckAndShowPinkSystem()
{
    const bool open = HasReached(kTurntableFromStage);
    const Look look{.picture = open ? "PinkAward/Turntable_Icon_1.0.png" : "Home/Turntable_Icon_Lock.png",
                    .menuTag = MenuTurntable};
    m_pPinkBtn = Add(Column::Left, look, [this] { m_home.Taps().PinkCallBack(); }).Tagged(MenuTurntable);
    if (open) {
        ui::RedDot::AddTo(*m_pPinkBtn, kDotInset);
    }
}

void HomeIcons::CheckAndShowAdsRemove()
{
    if (GameStatus().CheckCanShowAds()) {
        const Look look{"Home/Home_RemoveAdsIcon_0.png", "Home/Home_RemoveAdsIcon_1.png"};
        const auto onTap = [this] { m_home.Taps().RemoveAdsCallBack(); };
        m_pRemoveAdsBtn = Add(Column::Right, look, onTap, kCloseSlotStep);
    }
}

void HomeIcons::checkShowOrClosePigGift()
{
    if (GameStatus().CheckPigGiftOpen()) {
        const auto onTap = [this] { m_home.Taps().PigCallBack(); };
        m_pPigBtn = Add(Column::Right, {"PigGift/GoldenPiggy_Icon.png"}, onTap, kCloseSlotStep);
    }
}

void HomeIcons::CheckAndHandleSkyArena()
{
    // Both must hold; otherwise no slot is used and the icon and its time label stay empty.
    if (!HasReached(kSkyArenaFromStage) || !GameStatus().CheckSkyArenaOpen()) {
        return;
    }
    const Look look{"SkyArena/SkyArena_Icon_0.png", "SkyArena/SkyArena_Icon_1.png", MenuSkyArena};
    const auto onTap = [this] { m_home.Taps().SkyArenaCallBack(); };
    m_pSkyArenaBtn = Add(Column::Left, look, onTap, kCloseSlotStep);
    m_pSkyArenaTimeLabel = AddEventCountdown(*m_pSkyArenaBtn, "SkyArena/SkyArena_IconFont.fnt");
}

void HomeIcons::CheckAndHandleLightStar()
{
    if (!HasReached(kLightSkyFromStage)) {
        return;
    }
    // A completed event counts as closed. From the required stage on the icon is there either way,
    // but the closed look has no countdown, so the label's handle stays empty.
    const bool open = GameStatus().CheckLightSkyOpen() && GameStatus().m_nLightCompleted == 0;
    const Look look =
        open ? Look{"Star/StarryNight_Icon_1.png", "Star/StarryNight_Icon_2.png", MenuLightSky}
             : Look{"Star/StarryNight_Empty_Icon_0.png", "Star/StarryNight_Empty_Icon_1.png", MenuLightSky};
    const auto onTap = [this] { m_home.Taps().LightStarCallBack(); };
    m_pLightStarBtn = Add(Column::Left, look, onTap, kCloseSlotStep);
    if (open) {
        m_pLightSkyTimeLabel = AddEventCountdown(*m_pLightStarBtn, "Star/StarryNight_IconFont.fnt");
    }
}

void HomeIcons::CheckAndShowPlayGround()
{
    const Look look{.picture = "Home/Playground_Icon_Lock.png", .menuTag = MenuTurntable};
    m_pPlayGroundBtn = Add(Column::Left, look, [this] { m_home.Taps().PlayGroundCallBack(); }).Tagged(MenuTurntable);
}
