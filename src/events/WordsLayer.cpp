/*
 * Shows pictures that rise by 100 and fade within a second, and removes the layer when the last
 * has ended. Each show sets how many pictures are expected and resets the finished count; every
 * picture then runs RiseAndEnd, whose last step reports to DeleteCallBack. SetNoticeWords stands
 * apart: its picture runs no action and so never ends the layer.
 */
#include "events/WordsLayer.h"

#include "engine/Engine.h"
#include "engine/text/CharMapLabel.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr Vec2 kNoticeStart{400, 240};
constexpr int kAwardCoins = 1;
constexpr const char* kCoinNotice = "ui_Notice_Coin.png";
constexpr const char* kDiamondNotice = "ui_Notice_Diamond.png";

} // namespace

Ref<Scene> WordsLayer::scene()
{
    return MakeScene<WordsLayer>();
}

bool WordsLayer::init()
{
    ui::AddSprite(*this, ui::kCommonMask, ui::kDesignSize.Center()).Faded(50).Scaled(2);
    return true;
}

void WordsLayer::ShowHealthFull()
{
    ShowNotice("Mail/Mailbox_Tips_1.png", ui::ScreenCenter());
}

void WordsLayer::ShowNoMoney()
{
    ShowNotice(kCoinNotice, kNoticeStart);
}

void WordsLayer::ShowLevelUp()
{
    ShowNotice(kDiamondNotice, kNoticeStart);
}

void WordsLayer::ShowGunSwap()
{
    ShowNotice("ui_Gun_Swap_Notice.png", kNoticeStart);
}

void WordsLayer::ShowNoEnoughItemNum()
{
    ShowNotice("ui_Item_Num_Notice.png", kNoticeStart);
}

void WordsLayer::SetNoticeWords(int kind)
{
    ui::AddSprite(*this, kind == CurrencyCoins ? kCoinNotice : kDiamondNotice, {403, 277}, 1);
}

void WordsLayer::ShowAwardInfo(int kind)
{
    // Other kinds return here, because the choices below treat whatever is not coins as diamonds.
    if (kind != CurrencyCoins && kind != CurrencyDiamonds) {
        return;
    }
    std::vector<AwardInfo> awards{
        {kAwardCoins, 0, kind == CurrencyCoins ? 2999 : 1000}, {3, 3, 4}, {3, 6, 4}, {3, 7, 4}};
    // Coins show seven strips and diamonds four. The seventh starts after 3 seconds, so the coin
    // list lasts 4 in all, the diamond list 2.5.
    if (kind == CurrencyCoins) {
        awards.insert(awards.end(), {{3, 9, 2}, {4, 5, 1}, {kAwardCoins, 0, 500}});
    }
    ShowOtherItemInfo(awards, 0);
}

void WordsLayer::ShowOtherItemInfo(const std::vector<AwardInfo>& awards, int value)
{
    m_nValue = value;
    // The count is fixed before the first strip starts, so an early strip that ends does not take
    // the layer from those still waiting.
    m_nShown = static_cast<int>(awards.size());
    m_nFinished = 0;
    float delay = 0;
    for (const AwardInfo& award : awards) {
        // All strips are added at once in the same place and only their delays differ: 0, 0.5, 1
        // and so on.
        AddStrip(award).Run(
            Sequence(Delay(delay), Call([this](Node& strip) { VisibleCallBack(strip); }), RiseAndEnd()));
        delay += 0.5f;
    }
}

void WordsLayer::ShowNotice(const char* picture, Vec2 from)
{
    // One picture is expected, so its end is also the layer's.
    m_nShown = 1;
    m_nFinished = 0;
    ui::AddSprite(*this, picture, from, 1).Run(RiseAndEnd());
}

Node& WordsLayer::AddStrip(const AwardInfo& award)
{
    // The strip stays hidden until its delay is over, otherwise the waiting strips would lie on
    // top of each other. Its tag carries the award type to VisibleCallBack.
    Sprite& strip = ui::AddSprite(*this, "ui_YouGet.png", kNoticeStart, 1, award.Type).Hidden();
    const float y = strip.Height() / 2;
    ui::AddSprite(strip, award.Type == kAwardCoins ? "ui_Choose_Item_coin.png" : "1.png", {160, y});
    ui::AddSprite(strip, "ui_x_1.png", {198, y});
    strip.Add<CharMapLabel>("ui_number_alluse.png", Size{22, 32}, '0', std::to_string(award.Count))
        .Anchored(anchors::kLeft)
        .At(212, y);
    return strip;
}

Action WordsLayer::RiseAndEnd()
{
    // Movement and fade run side by side, and the call follows when both are done. It is handed
    // the node that ran the action, so one action serves notices and strips alike.
    return Sequence(Parallel(MoveBy(1, {0, 100}), FadeTo(1, 50)),
                    Call([this](Node& picture) { DeleteCallBack(picture); }));
}

void WordsLayer::VisibleCallBack(Node& strip)
{
    strip.SetVisible(true);
    if (strip.Tag() == kAwardCoins) {
        ui::PlaySound("Money.mp3");
    }
}

void WordsLayer::DeleteCallBack(Node& picture)
{
    picture.RemoveFromParent();
    // Removing the layer may destroy it, so nothing may follow that touches a member.
    if (++m_nFinished >= m_nShown) {
        RemoveFromParent();
    }
}
