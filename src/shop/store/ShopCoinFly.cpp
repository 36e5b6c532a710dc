/*
 * Splits a coin offer's first entry into pieces and sends them towards the counter. Coins are
 * credited one by one in NotifyDiamondShow, while diamonds are handed to a DiamondFlight; both
 * refresh the counter on landing. IsFlying covers the two.
 */
#include "shop/store/ShopCoinFly.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "shop/award/DiamondFlight.h"
#include "shop/store/ShopLayer.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kPiecesByKind[shop::kPaidCoinOffers]{6, 10, 20, 30, 12, 15};

// From -20 to 19, so that the pieces do not all start on one spot.
int Scatter()
{
    return Random().Below(40) - 20;
}

} // namespace

Instalments ShopCoinFly::InstalmentsOf(int kind)
{
    const ItemList& goods = ShopItemGoods(kind);
    if (goods.empty()) {
        return {};
    }
    // Any other shop item flies in as many pieces as the last one did.
    if (kind >= 1 && kind <= shop::kPaidCoinOffers) {
        m_nFlyTotal = kPiecesByKind[kind - 1];
    }
    return {goods.front().Count, m_nFlyTotal};
}

void ShopCoinFly::DoGetDiamondShow(int kind)
{
    StartDiamondMove(kind, InstalmentsOf(kind));
}

void ShopCoinFly::StartDiamondMove(int kind, const Instalments& coins)
{
    for (int i = 0; i < coins.pieces; ++i) {
        const int x = 172 + Scatter();
        // Each kind starts 132 lower than the one before: 675 for kind 1 and 543 for kind 2,
        // before the scatter.
        const int y = 807 - 132 * kind + Scatter();
        // Counted at once for each piece, not at its take-off, so IsFlying holds through the
        // delays and ShopLayer refuses to close until the last coin is credited.
        ++m_nCoinsInFlight;
        ui::AddSprite(m_shop, "shop/ui_coin.png", ui::Design(x, y), 1001)
            .Scaled(0.8f)
            .Run(Sequence(Delay(0.07f * static_cast<float>(i)), Call([] { ui::PlaySound(ui::kSoundCoinMove); }),
                          MoveTo(0.3f, {247, 933}),
                          Call([this, carried = coins.Piece(i)] { NotifyDiamondShow(carried); }), RemoveSelf()));
    }
}

void ShopCoinFly::NotifyDiamondShow(int coins)
{
    --m_nCoinsInFlight;
    // Credited before the pulse, because ShowBalance reads the balance.
    GameStatus().AddMoney(coins);
    PulseCounter();
}

void ShopCoinFly::FlyDiamonds(int kind)
{
    m_pDiamonds = m_shop.Add<DiamondFlight>(DiamondFlight::Plan{.diamonds = InstalmentsOf(kind),
                                                                .from = ui::Design(137, 775 - 100 * kind),
                                                                .sound = ui::kSoundCoinMove,
                                                                .onLanded = [this] { PulseCounter(); }});
}

void ShopCoinFly::PulseCounter()
{
    m_shop.ShowBalance();
    m_shop.MoneyLabel().Run(ui::Pulse(1.2f, 0.1f, 0.5f));
}
