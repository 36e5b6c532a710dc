/*
 * Runs the first-visit tour over the shop. Prepare sets a timer, the catalogue calls
 * CheckAndDoGuide too once More Offers has appeared, and ShowGuide and OverGuideStep then take
 * turns, one step at a time.
 */
#include "shop/store/ShopGuide.h"

#include "core/CGameStatusMgr.h"
#include "shop/store/ShopLayer.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kGuideKey = 10003;
constexpr int kTagBlocker = 13333;

} // namespace

bool ShopGuide::CheckGuide()
{
    return GameStatus().m_nFirstShop == 0 && ui::Guide::Find(kGuideKey);
}

void ShopGuide::Prepare()
{
    if (CheckGuide()) {
        ui::AddTouchCover(m_shop, 210, kTagBlocker).SwallowTouches();
        m_shop.After(1, "GuideReadyDelaySheduler", [this] { CheckAndDoGuide(); });
    }
}

void ShopGuide::CheckAndDoGuide()
{
    if (CheckGuide()) {
        m_guide.Start(kGuideKey);
        // Saved at the start, so a tour that is broken off still counts as the first visit.
        GameStatus().SaveFirstEnterShop();
        ShowGuide();
    }
    // Also runs when no guide is due, so the blocker does not stay behind.
    m_shop.RemoveChildByTag(kTagBlocker);
}

void ShopGuide::ShowGuide()
{
    StepInfo step = m_guide.Step();
    const Button* moreOffers = m_shop.Catalog().MoreOffers();
    if (!moreOffers) {
        // Without the button, as in the full view, the step could not be ended by pressing it.
        step.Type = kStepEndsOnTap;
    }
    if (step.Type == kStepEndsOnTap) {
        ui::ShowGuideStep(m_shop, step, ui::SpeechPlacement::Stretched, [this] { OverGuideStep(false); });
        return;
    }
    ui::ShowGuideStep(m_shop, step, ui::SpeechPlacement::Stretched, {});
    m_guide.Lift(&ui::MenuOf(*moreOffers));
    ui::AddTappingHand(m_shop, moreOffers->Position());
}

void ShopGuide::OverGuideStep(bool slow)
{
    m_guide.EndStep(m_shop, slow ? 1.5f : 0.01f, [this] { ShowGuide(); });
}

void ShopGuide::menuSkipCallback()
{
    m_guide.Stop();
    ui::RemoveGuideNodes(m_shop);
}
