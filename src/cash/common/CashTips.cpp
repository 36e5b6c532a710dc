/*
 * Maps reply codes to tips, and tips to the pictures of two screens. Both public show functions
 * run through Show, which differs between them just by the TipLook: a board, a file pattern and
 * the column of kWordings to read.
 */
#include "cash/common/CashTips.h"

#include "ui/Tags.h"
#include "ui/Tip.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace cash {
namespace {

// Marks a tip that the screen in question has no wording for, so no picture may be numbered 0.
constexpr int kNoPicture = 0;

/// The number of a tip's picture on each screen.
struct Wording {
    CashTip tip;
    int wallet;
    int weChat;
};

// The columns are the wallet's number, then the WeChat screen's. A tip needs a row here to be
// shown, and a second row for the same tip would never be reached.
constexpr Wording kWordings[] = {
    {CashTip::BindFirst, kNoPicture, 1},
    {CashTip::BalanceTooLow, 10, 2},
    {CashTip::OnceADay, kNoPicture, 3},
    {CashTip::AlreadyPaid, kNoPicture, 4},
    {CashTip::Accepted, 7, 5},
    {CashTip::OpenIDTaken, 4, 6},
    {CashTip::PlayerTaken, 4, 7},
    {CashTip::InProcess, 11, 12},
    {CashTip::Bound, kNoPicture, 9},
    {CashTip::Failed, 8, 8},
    {CashTip::OrderFailed, kNoPicture, 10},
    {CashTip::UnknownPlayer, 9, 11},
    {CashTip::OrderPaid, 7, 13},
    {CashTip::TooFewDays, 3, kNoPicture},
    {CashTip::LevelTooLow, 2, kNoPicture},
    {CashTip::AlreadyWithdrawn, 16, kNoPicture},
    {CashTip::VideosNotCounted, 14, kNoPicture},
    {CashTip::Suspended, 12, kNoPicture},
    {CashTip::BindRefused, 15, kNoPicture},
    {CashTip::AccountRestored, 6, kNoPicture},
    {CashTip::TooFewVideos, 1, kNoPicture},
};

struct TipLook {
    const char* board;
    const char* pictures;
    // Points at the column of Wording that holds this screen's numbers.
    int Wording::*number;
};

constexpr TipLook kWalletLook{"NewRedEnvelope/Wallet_Tips_Bg.png", "NewRedEnvelope/Wallet_Tips_{}.png",
                              &Wording::wallet};
constexpr TipLook kWeChatLook{"RedEnvelope/RedEnvelope_GetCash_TipBoard.png",
                              "RedEnvelope/RedEnvelope_GetCash_Tip{}.png", &Wording::weChat};

Node* Show(Node& screen, const TipLook& look, CashTip tip, Callback<> onDismissed)
{
    ui::RemoveTip(screen);
    const Wording* row = std::ranges::find(kWordings, tip, &Wording::tip);
    // The test for the end of the table must come before the row is read.
    if (!screen.IsRunning() || row == std::end(kWordings) || row->*look.number == kNoPicture) {
        return nullptr;
    }
    // The pattern is known only at run time, hence fmt::runtime. BalanceTooLow gives
    // Wallet_Tips_10.png in the wallet and RedEnvelope_GetCash_Tip2.png on the WeChat screen.
    const std::string wording = fmt::format(fmt::runtime(look.pictures), row->*look.number);
    ui::ShowTip(screen, look.board, {.wording = wording, .onDismissed = std::move(onDismissed)});
    return screen.ChildByTag(ui::kTagTipPicture);
}

} // namespace

std::optional<CashTip> FindTip(std::span<const TipForCode> table, std::optional<int> code)
{
    // A missing code equals no entry, so it finds no tip. With duplicate codes the first entry
    // wins.
    const auto row = std::ranges::find_if(table, [code](const TipForCode& entry) { return entry.code == code; });
    return row == table.end() ? std::nullopt : std::optional(row->tip);
}

Node* ShowWalletTip(Node& screen, CashTip tip)
{
    return Show(screen, kWalletLook, tip, {});
}

Node* ShowWeChatTip(Node& screen, CashTip tip, Callback<> onDismissed)
{
    return Show(screen, kWeChatLook, tip, std::move(onDismissed));
}

} // namespace cash
