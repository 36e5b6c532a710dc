/*
 * Starts a store purchase through the Java bridge and polls for its answer on a node added to the
 * selling screen, so the polling ends with that screen.
 */
#include "ui/Purchase.h"

#include "core/CJniCALLMgr.h"

using namespace engine;

namespace ui {

bool Purchase::Start(Node& screen, int productIndex, Callback<> onPaid, Callback<> onFailed, float pollInterval)
{
    if (IsPending()) {
        return false;
    }
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventStartPurchase, productIndex);
    Node& request = screen.Add<Node>();
    request.Every(pollInterval, "CheckPayScheduleSelector", [&request, onPaid, onFailed] {
        const int answer = CJniCALLMgr::instance()->SendAdsEvent(AdsEventPollPurchase);
        if (answer == PurchasePaid || answer == PurchaseFailed) {
            // Removed before the callback, which may then start another purchase.
            request.RemoveFromParent();
            (answer == PurchasePaid ? onPaid : onFailed)();
        }
    });
    m_request = request;
    return true;
}

} // namespace ui
