/*
 * Pays out diamonds on a timer, crediting one instalment and launching one sprite per tick until
 * all pieces are sent.
 */
#include "shop/award/DiamondFlight.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "ui/Ui.h"

using namespace engine;

const ItemList& ShopItemGoods(int shopItemId)
{
    return FindOrEmpty(CConfigFileMgr::instance()->getEcnomicInfo().ShopItems, shopItemId).Value;
}

DiamondFlight::DiamondFlight(Plan plan) : m_plan(std::move(plan))
{
    Every(0.08f, "CoinFlySheduler", [this] { CoinFlySheduler(); });
}

void DiamondFlight::CoinFlySheduler()
{
    if (m_nSent < m_plan.diamonds.pieces) {
        ui::PlaySound(m_plan.sound);
        // Added to the parent because this node removes itself while the last sprites are still in
        // the air.
        ui::AddSprite(*Parent(), "shop/ui_diamond.png", m_plan.from, 1000)
            .Run(Sequence(MoveTo(0.3f, ui::Design(257, 933)), Call(m_plan.onLanded), RemoveSelf()));
        // Credited at launch, not on landing. Ten diamonds in three pieces come as 3, 3 and 4.
        GameStatus().AddDiamond(m_plan.diamonds.Piece(m_nSent++));
    }
    // With zero pieces the first tick ends here, and Piece never divides by zero.
    if (m_nSent >= m_plan.diamonds.pieces) {
        RemoveFromParent();
    }
}
