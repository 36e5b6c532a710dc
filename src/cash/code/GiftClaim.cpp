/*
 * Decides from the saved stage of a claim whether an answer pays its gift. The constructor notes
 * whether an earlier try was left open and marks a new claim as sent; Settle then moves the stage
 * to paid or back to none.
 */
#include "cash/code/GiftClaim.h"

#include "cash/common/CashKeys.h"
#include "platform/BackendCodes.h"

#include <fmt/format.h>

namespace cash {
namespace {

ClaimStage StageOf(const std::string& name)
{
    const int stage = keys::kGiftCodeClaims.Get(name);
    // A saved number that is neither stage counts as no claim.
    const bool isKnown = stage == static_cast<int>(ClaimStage::Sent) || stage == static_cast<int>(ClaimStage::Paid);
    return isKnown ? static_cast<ClaimStage>(stage) : ClaimStage::None;
}

void SetStage(const std::string& name, ClaimStage stage)
{
    keys::kGiftCodeClaims.Set(name, static_cast<int>(stage));
}

} // namespace

bool PaysGift(int replyCode, bool retried, ClaimStage stage)
{
    if (stage == ClaimStage::Paid) {
        return false;
    }
    return replyCode == ReplyOk || (replyCode == GiftAlreadyClaimed && retried && stage == ClaimStage::Sent);
}

GiftClaim::GiftClaim(int account, std::string_view code)
    : m_sName(fmt::format("{} {}", account, CanonicalGiftCode(code)))
{
    // Read before the mark is written, or a first try would pass for a retry.
    const ClaimStage stage = StageOf(m_sName);
    m_bRetried = stage == ClaimStage::Sent;
    if (stage == ClaimStage::None) {
        SetStage(m_sName, ClaimStage::Sent);
    }
}

bool GiftClaim::Settle(int replyCode, bool hasGift) const
{
    // Read afresh, as another claim of the same code may have been settled since.
    const ClaimStage stage = StageOf(m_sName);
    const bool pays = hasGift && PaysGift(replyCode, m_bRetried, stage);
    if (pays || stage == ClaimStage::Sent) {
        SetStage(m_sName, pays ? ClaimStage::Paid : ClaimStage::None);
    }
    return pays;
}

} // namespace cash
