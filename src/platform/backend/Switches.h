#pragma once

#include <map>
#include <string>

namespace backend {

/// What becomes of every request. A slow link does what it is asked, and answers once the game has stopped waiting.
/// A truncated reply is whole as HTTP goes, with half the bytes; a cut one promises them all and hangs up halfway.
enum class Link { Online, Offline, Silent, Slow, Truncated, Cut, Oversized };

/// Ways to make the local back-end misbehave.
struct Switches {
    Link link = Link::Online;
    /// Plain replies to give instead of the real ones, by "action" (or "getTime", or "avatar" for the bytes of the
    /// picture). Such a request changes nothing.
    std::map<std::string, std::string> cannedReplies;
    /// Seconds that the time service is ahead of the device's wall clock.
    int timeOffset = 0;
};

} // namespace backend
