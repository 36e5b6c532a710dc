/*
 * Animates collected rewards off the panel and reports when the show is over. Start sends each
 * award down a path by its type: coins fly in pieces to the counter, lives go to a mailbox or
 * start at once, and the rest shrink away. Each path ends in a callback, and the two flying flags
 * let a short animation leave the final call to a longer one. AddCounter has to run before a coin
 * award starts, because the flight uses its label.
 */
#include "shop/award/AwardCollection.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kTagCounter = 199;
constexpr int kTagMailbox = 101101;
constexpr int kCoinPieces = 10;

Action Vanish(Callback<> then)
{
    return Sequence(ScaleBy(0.1f, 1.05f), ScaleBy(0.4f, 0), Call(std::move(then)), RemoveSelf());
}

/// A second's flight that bulges by `bow` from the straight line.
Action Arc(Vec2 from, Vec2 to, Vec2 bow)
{
    return BezierTo(1, (from + to) / 2 + bow, to, to);
}

} // namespace

Label* ShownAward::CountLabel() const
{
    return icon.IsChild() ? icon->ChildByTag<Label>(ui::kTagCountLabel) : nullptr;
}

void ShownAward::Multiply(int factor)
{
    sItemOutInfo multiplied = reward;
    multiplied.Count = Saturate(std::int64_t{reward.Count} * factor);
    // Only coins keep the new count, since their flight divides it into pieces; for other types
    // just the label changes. 50 coins times 3 fly as 150.
    if (reward.Type == RewardCoins) {
        reward = multiplied;
    }
    if (Label* count = CountLabel()) {
        count->SetText(ui::RewardCountText(multiplied));
        count->Run(Sequence(ScaleBy(0.2f, 1.15f), ScaleTo(0.2f, count->Scale())));
    }
}

AwardCollection::AwardCollection(Node& panel, Callback<> onOver) : m_panel(panel), m_onOver(std::move(onOver)) {}

void AwardCollection::AddCounter()
{
    const Vec2 at{ui::ScreenCenter().x, ui::ScreenTop() - ui::SafeBorder().y - 50};
    Sprite& board = ui::AddSprite(m_panel, "SelectStage/Select_CoinShow.png", at, 1000, kTagCounter).Hidden();
    m_pCounterLabel = ui::AddLabel(
        board, {.font = "SelectStage/Select_CoinShowFont.fnt", .at = board.Center() + Vec2(26, 4), .kerning = -2},
        GameStatus().GetMoney());
}

void AwardCollection::Start(const std::vector<ShownAward>& awards, bool livesStartAtOnce)
{
    for (const ShownAward& award : awards) {
        if (award.reward.Type == RewardCoins) {
            DoGetDiamondShow(award);
        } else if (award.reward.Type != RewardLife) {
            ShowGetItems(award);
        } else if (livesStartAtOnce) {
            StartUnlimitedLives(award);
        } else {
            ShowGetLives(award);
        }
    }
}

void AwardCollection::DoGetDiamondShow(const ShownAward& coins)
{
    m_pCounterLabel->Parent()->SetVisible(true);
    m_bCoinFlying = true;
    m_nCounterPending += coins.reward.Count;
    StartDiamondMove(coins);
}

void AwardCollection::StartDiamondMove(const ShownAward& coins)
{
    const Vec2 from = coins.icon->Position();
    const Vec2 to = m_panel.ToLocal(m_pCounterLabel->WorldPosition()) + Vec2(-85, -2);
    // The last piece takes the remainder: 57 coins leave as nine pieces of 5 and one of 12. Below
    // 10 coins the first nine pieces carry 0.
    const int coinPerPiece = coins.reward.Count / kCoinPieces;
    int left = coins.reward.Count;
    for (int piece = 1; piece <= kCoinPieces; ++piece) {
        const bool last = piece == kCoinPieces;
        const int carried = last ? left : coinPerPiece;
        left -= carried;
        const auto depart = [this, coins, left](Node& coin) { DelayMusicCallBack(coin, coins, left); };
        const auto arrive = [this, carried, last](Node& coin) {
            NotifyDiamondShow(coin, carried);
            if (last) {
                NotifyDiamondShow1();
            }
        };
        // 1.25 times 0.8 is 1, so a piece lands at the size it left with, in the same second as
        // the arc.
        const Action swell = Sequence(ScaleBy(0.5f, 1.25f), ScaleBy(0.5f, 0.8f));
        ui::AddSprite(m_panel, "GameVictory/End_Win_ShowCoin_1.png", from, 1001)
            .Faded(0)
            .Scaled(0.5f)
            .Run(Sequence(Delay(0.1f * static_cast<float>(piece - 1)), Call(depart),
                          Parallel(Arc(from, to, {-300, 0}), swell), Call(arrive)));
    }
}

void AwardCollection::DelayMusicCallBack(Node& coin, const ShownAward& coins, int left)
{
    coin.Run(FadeTo(0.3f, 255));
    ui::PlaySound(ui::kSoundCoinMove);
    if (Label* count = coins.CountLabel()) {
        count->SetText(std::to_string(left));
        // With a positive count only the last piece leaves nothing behind, so the icon shrinks
        // away once.
        if (left == 0) {
            coins.icon->Run(Sequence(ScaleTo(0.3f, 0), RemoveSelf()));
        }
    }
}

void AwardCollection::NotifyDiamondShow(Node& coin, int carried)
{
    coin.RemoveFromParent();
    m_nCounterPending -= carried;
    // Derived from the balance, not from the old text: at 1057 with 57 pending, a landing 5 leaves
    // 52 pending and shows 1005.
    m_pCounterLabel->SetText(std::to_string(SaturatingAdd(GameStatus().GetMoney(), -std::int64_t{m_nCounterPending})));
}

void AwardCollection::NotifyDiamondShow1()
{
    m_bCoinFlying = false;
    // The mail flag needs no test: the last coin lands after 0.9 + 1 seconds, while a mail flight
    // takes 1.
    m_panel.Run(Sequence(Delay(0.01f), Call(m_onOver)));
}

void AwardCollection::ShowGetItems(const ShownAward& award)
{
    ui::PlaySound(ui::kSoundAwardReach);
    award.icon->Run(Vanish([this] { ItemDispearCallBack(); }));
}

void AwardCollection::StartUnlimitedLives(const ShownAward& lives)
{
    ShowGetItems(lives);
    // The period is stored here because the panel skips these lives when it credits the rest; it
    // runs from the moment of collecting.
    CGameStatusMgr& status = GameStatus();
    status.SaveUseUliimitedHealth(1);
    status.SaveUlimitedHealthStartTime(status.GetTime());
    status.SaveUnlimitedHealthLastTime(lives.reward.Count);
}

void AwardCollection::ShowGetLives(const ShownAward& lives)
{
    m_bMailFlying = true;
    const Vec2 mailbox{ui::Origin().x + 579, WindowSize().height - 140};
    // Several lives share one mailbox, which the first arrival sets to remove itself.
    if (!m_panel.ChildByTag(kTagMailbox)) {
        ui::AddSprite(m_panel, "Mail/Mailbox_Icon_1.0.png", mailbox, 99, kTagMailbox);
    }
    ui::PlaySound("sound/AwardMove.mp3");
    lives.icon->Run(Sequence(Parallel(EaseIn(Arc(lives.icon->Position(), mailbox, {0, 300}), 2), ScaleTo(1, 0.2f)),
                             Call([this](Node& icon) { AwardFlyToMailCallBack(icon); })));
}

void AwardCollection::AwardFlyToMailCallBack(Node& icon)
{
    ui::PlaySound(ui::kSoundAwardReach);
    m_bMailFlying = false;
    icon.RemoveFromParent();
    if (Node* mailbox = m_panel.ChildByTag(kTagMailbox)) {
        mailbox->Run(Sequence(ui::Pulse(1.2f, 0.2f, 0.2f), RemoveSelf()));
    }
    ItemDispearCallBack();
}

void AwardCollection::ItemDispearCallBack()
{
    // An item that vanishes in half a second stays silent here while coins or mail are still on
    // the way.
    if (!m_bCoinFlying && !m_bMailFlying) {
        m_onOver();
    }
}
