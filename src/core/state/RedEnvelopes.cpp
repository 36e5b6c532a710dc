/*
 * Draws a cash sum and holds it by envelope type, in memory and in the save, until setRedValue
 * resets it.
 */
#include "core/state/RedEnvelopes.h"

#include "base/Random.h"
#include "core/CUserDataMgr.h"

namespace {

constexpr int kFewestCents = 20;
constexpr int kMostCents = 35;
constexpr float kNoValue = -1.0f;

} // namespace

float RedEnvelopes::checkAndCaculateRedValue(int type)
{
    if (type == RedValueOnline && m_fLastOnlineRed > 0)
        return m_fLastOnlineRed;
    if (type == RedValueLevel && m_fLastLvRed > 0)
        return m_fLastLvRed;

    // Whole cents keep the sum to two decimals: 27 gives 0.27.
    const int cents = Random().Between(kFewestCents, kMostCents);
    const float value = static_cast<float>(cents) / 100.0f;
    HoldRedValue(type, value);
    return value;
}

void RedEnvelopes::setRedValue(int type)
{
    HoldRedValue(type, kNoValue);
}

// Other types, such as RedValueFresh, are held nowhere, so each check of them draws anew.
void RedEnvelopes::HoldRedValue(int type, float value)
{
    if (type == RedValueOnline) {
        m_fLastOnlineRed = value;
        CUserDataMgr::SaveLastOnlineRed(value);
    } else if (type == RedValueLevel) {
        m_fLastLvRed = value;
        CUserDataMgr::SaveLastLvRed(value);
    }
}
