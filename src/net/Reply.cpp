/*
 * Parses the back-end's answers and reads their common members. A scrambled body is unscrambled
 * and then takes the plain path, so both meet the same checks.
 */
#include "net/Reply.h"

#include "base/CGamePublic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace net {

Reply Reply::FromPlain(std::string_view body)
{
    Json root = Json::Parse(body);
    const Json code = root["ec"];
    // {"ec":"0"} is unreadable because its code is text, while {} is readable and counts as
    // ReplyOk.
    if (!root.IsObject() || (code.Exists() && !code.Int())) {
        return {};
    }
    return Reply(std::move(root));
}

Reply Reply::FromScrambled(const std::string& body)
{
    return FromPlain(CGamePublic::eedd(body));
}

std::optional<int> Reply::Code() const
{
    if (!Readable()) {
        return std::nullopt;
    }
    return (*this)["ec"].Int().value_or(ReplyOk);
}

std::optional<int> Reply::PlayerID(std::string_view member) const
{
    return Succeeded() ? (*this)[member].Int() : std::nullopt;
}

std::optional<int> Reply::ServerTime() const
{
    // An "error" that is absent or not a boolean counts as no error.
    return (*this)["error"].Bool().value_or(false) ? std::nullopt : (*this)["time"].Int();
}

int ToCents(float yuan)
{
    using Limits = std::numeric_limits<int>;
    // The product is rounded to a float first: that is what makes 0.3 yuan 30 cents.
    const float cents = yuan * 100;
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(cents)) {
        return 0;
    }
    // Clamped as a double, which holds the largest int exactly; a float would round it up out of
    // range.
    return static_cast<int>(std::clamp<double>(cents, Limits::min(), Limits::max()));
}

} // namespace net
