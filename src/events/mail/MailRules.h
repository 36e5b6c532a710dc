#pragma once

#include "data/records/Mail.h"

#include <string>
#include <vector>

class Lives;

/// What a gift mail shows, and when it can be accepted.
namespace mail {

inline constexpr int kRowPitch = 97;
inline constexpr int kRowsInView = 4;

struct GiftLook {
    std::string text{};
    std::string button{}; ///< Empty for a mail that has none.
    std::string pressed{};
};
GiftLook LookOf(const MailDataDes& gift);
/// What rises from an accepted gift's row.
std::string FlyingPicture(const MailDataDes& gift);

/// The lives that fit beside those held and those recovered by `now`. A recovery time in the future leaves no room.
int RoomForLives(const Lives& lives, int now);
bool UnlimitedLivesRun(const Lives& lives, int now);
/// Credits the mail's first reward; false when it has to wait or is of no known kind. The mail stays in its list.
bool Accept(const MailDataDes& gift);

struct Pick {
    int id;
    float delay;
};
/// The newest one-life mails, at most `room` of them, and when each is accepted. Those out of sight go last, together.
std::vector<Pick> PickLives(const MailList& gifts, int room, int lowestOffset);

} // namespace mail
