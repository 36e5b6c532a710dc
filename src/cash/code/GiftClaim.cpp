#include "cash/code/GiftClaim.h"

#include "base/Json.h"
#include "core/save/SaveKeys.h"
#include "engine/services/KeyValueStore.h"
#include "platform/BackendCodes.h"

#include <fmt/format.h>

namespace cash {
namespace {

Json SavedClaims()
{
    return Json::Parse(engine::GetStore().GetString(keys::kGiftCodeClaims));
}

ClaimStage StageOf(const std::string& name)
{
    const int stage = SavedClaims()[name].Int().value_or(0);
    const bool isKnown = stage == static_cast<int>(ClaimStage::Sent) || stage == static_cast<int>(ClaimStage::Paid);
    return isKnown ? static_cast<ClaimStage>(stage) : ClaimStage::None;
}

/// A claim at ClaimStage::None is left out, so that codes which were refused leave nothing behind.
void SetStage(const std::string& name, ClaimStage stage)
{
    JsonObject claims;
    for (const auto& [other, value] : SavedClaims().Members()) {
        if (other != name) {
            claims.Add(other, value.Int().value_or(0));
        }
    }
    if (stage != ClaimStage::None) {
        claims.Add(name, static_cast<int>(stage));
    }
    engine::GetStore().SetString(keys::kGiftCodeClaims, claims.Text());
    engine::GetStore().Flush();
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
    const ClaimStage stage = StageOf(m_sName);
    m_bRetried = stage == ClaimStage::Sent;
    if (stage == ClaimStage::None) {
        SetStage(m_sName, ClaimStage::Sent);
    }
}

bool GiftClaim::Settle(int replyCode, bool hasGift) const
{
    const ClaimStage stage = StageOf(m_sName);
    const bool pays = hasGift && PaysGift(replyCode, m_bRetried, stage);
    if (pays || stage == ClaimStage::Sent) {
        SetStage(m_sName, pays ? ClaimStage::Paid : ClaimStage::None);
    }
    return pays;
}

} // namespace cash
