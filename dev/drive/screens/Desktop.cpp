/*
 * Brings up the cards for video, purchase, legal pages and exit by sending the same kind of event
 * through CJniCALLMgr for each, rather than by opening a layer here.
 */
#include "core/CJniCALLMgr.h"
#include "drive/Screens.h"

namespace drive {
namespace {

void OpenVideo(Session&, Arguments&)
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventPlayRewardedVideo);
}

void OpenPurchase(Session&, Arguments&)
{
    // The purchase is started before it is polled.
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventStartPurchase);
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventPollPurchase);
}

void OpenLegalPage(Session&, Arguments& arguments)
{
    // Words other than "privacy" select the agreement.
    const LegalPage page = arguments.Text() == "privacy" ? LegalPagePrivacy : LegalPageAgreement;
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventLegalPage, page);
}

void OpenExit(Session&, Arguments&)
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventExitDialog);
}

const Screens kScreens{
    {"VideoCard", {""}, OpenVideo},
    {"PurchaseCard", {""}, OpenPurchase},
    {"LegalCard", {"agreement", "privacy"}, OpenLegalPage},
    {"ExitCard", {""}, OpenExit},
};

} // namespace
} // namespace drive
