#pragma once

#include "base/Json.h"
#include "platform/BackendCodes.h"

namespace net {

/// An answer of the back-end or the time service.
class Reply : public Json {
public:
    /// An unreadable reply, as after a failed request.
    Reply() = default;
    static Reply FromPlain(std::string_view body);
    static Reply FromScrambled(const std::string& body);

    /// False after a failed transfer, and unless the body is an object whose "ec" is absent or an integer.
    bool Readable() const { return Exists(); }
    /// "ec"; nothing when unreadable, ReplyOk when absent.
    std::optional<int> Code() const;
    bool Succeeded() const { return Code() == ReplyOk; }

    /// The id that a successful login ("playerid") or sign-up ("account") hands out. Without one it has failed.
    std::optional<int> PlayerID(std::string_view member = "playerid") const;
    /// The time of a good answer from the time service.
    std::optional<int> ServerTime() const;

private:
    explicit Reply(Json root) : Json(std::move(root)) {}
};

inline constexpr float kCentsPerYuan = 100;

/// Yuan as whole cents, truncated, and saturating at the ends of int.
int ToCents(float yuan);

} // namespace net
