/*
 * Shows the login reward's board and, if a day is due, has its reward paid. init lets the game
 * state move to the due day, draws the cells and starts a short grant timer. When it fires,
 * DelayShowSheduler reports the rewards and opens an AwardLayer, whose callback FillAwardData
 * stamps the cell kept in m_pTodayCell. The end of the stamp closes the panel, and
 * DeleteAllCallBack then tells the opener.
 */
#include "shop/daily/DailyAwardLayer.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "shop/award/AwardLayer.h"
#include "shop/award/Crediting.h"
#include "shop/daily/DayCell.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr const char* kGrantTimer = "DelayShowSheduler";

/// Taken just before removal, so that nobody finds the panel under its opener's tag any more.
constexpr int kTagLeaving = 100023;
constexpr int kAnalyticsSource = 5;

const ItemTable& Days()
{
    return CConfigFileMgr::instance()->getDailyAwardInfo();
}

} // namespace

bool DailyAwardLayer::init()
{
    m_pMask = Dim({.tag = ui::kTagAltMask});
    Sprite& board = PopIn("Daily/DailyRewards_Board.png");
    ui::AddSprite(board, "Daily/DailyRewards_Tips.png", {board.Width() / 2, 495}, 1);
    ui::AddButton(board, {.pictures = "Daily/DailyRewards_Close", .at = {460, 570}}, [this] { CloseCallBack(); });

    // Comes before AddDays, which reads the day that this call records.
    const bool due = GameStatus().CheckAndHandleDailyAward() != 0;
    AddDays(due);
    if (due) {
        After(0.2f, kGrantTimer, [this] { DelayShowSheduler(); });
    }
    return true;
}

void DailyAwardLayer::AddDays(bool due)
{
    const int today = GameStatus().GetDailyAwardInfo();
    // When day 4 is due, the state already says 4, so days 1 to 3 are drawn as taken and day 4
    // keeps its egg until it is stamped. With nothing due, day 4 is drawn as taken too.
    const int lastTaken = due ? today - 1 : today;
    Menu& menu = ui::AddMenu(Board(), 2);
    int day = 0;
    for (const auto& [id, rewards] : Days()) {
        // Cells are numbered by position in the table, while DelayShowSheduler finds the rewards
        // by id, so the ids have to run from 1 without gaps.
        if (++day > DailyRewards::kDailyAwardDays) {
            break;
        }
        Node& cell = daycell::Add(menu, Board().Width(), day);
        if (day <= lastTaken) {
            daycell::ShowTaken(cell, day, rewards);
        } else {
            daycell::ShowEgg(cell, day);
        }
        if (due && day == today) {
            m_pTodayCell = cell;
        }
    }
}

void DailyAwardLayer::DelayShowSheduler()
{
    const int day = GameStatus().GetDailyAwardInfo();
    const ItemList* rewards = FindRecord(Days(), day);
    if (!rewards) {
        return;
    }
    award::ReportGained(*rewards, kAnalyticsSource);
    m_pMask->SetOpacity(10);
    // The seventh day is opened without the offer to double, which the other days get.
    const bool lastDay = day == DailyRewards::kDailyAwardDays;
    AwardLayer::Open(
        *this, lastDay ? AwardKindDailyEgg : AwardKindDailyEggWithOffer, *rewards, [this] { FillAwardData(); },
        lastDay ? AwardOfferNone : AwardOfferDouble, AwardLayer::kTagOverPanel);
}

void DailyAwardLayer::FillAwardData()
{
    // Emptying the handle lets a second call find no cell, so the day is stamped once.
    if (const Handle<Node> cell = std::exchange(m_pTodayCell, nullptr)) {
        const int day = GameStatus().GetDailyAwardInfo();
        daycell::Stamp(*cell, day, ItemsOf(Days(), day), [this] { CloseCallBack(); });
    }
}

void DailyAwardLayer::CloseCallBack()
{
    // The day is already recorded, so leaving before the grant would lose its reward.
    if (!HasTimer(kGrantTimer) && ShrinkOut([this] { DeleteAllCallBack(); })) {
        ui::PlaySound(ui::kSoundClose);
    }
}

void DailyAwardLayer::DeleteAllCallBack()
{
    m_callback();
    Post(ui::notify::kShowUiOver);
    SetTag(kTagLeaving);
}
