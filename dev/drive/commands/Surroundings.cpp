/*
 * Defines four script commands that steer what surrounds the headless game: the Java side, the
 * back-end, the clocks and the log of events. Each handler takes its words from the arguments in
 * order and acts on the session's game or on its Outside() object. The Java and back-end handlers
 * build a whole set of switches and hand it over in one call at the end, so a failure while
 * reading words changes nothing. Words that name a choice are looked up in the maps at the top.
 */
#include "base/Json.h"
#include "core/CGameStatusMgr.h"
#include "drive/Commands.h"

#include <fmt/format.h>

#include <algorithm>

namespace drive {
namespace {

using backend::Link;
using desktop::Course;

// Pointers to members let one handler set whichever subject the script names; a new subject needs
// only a new row.
const std::map<std::string, Course desktop::Switches::*> kJavaSubjects{
    {"video", &desktop::Switches::video},
    {"purchase", &desktop::Switches::purchase},
    {"wechat", &desktop::Switches::wechat},
    {"update", &desktop::Switches::update},
};

const std::map<std::string, Course> kCourses{
    {"normal", Course::Normal}, {"succeeds", Course::Succeeds}, {"cancelled", Course::Cancelled},
    {"silent", Course::Silent}, {"none", Course::Unavailable},
};

const std::map<std::string, Link> kLinks{
    {"online", Link::Online},       {"offline", Link::Offline}, {"silent", Link::Silent},       {"slow", Link::Slow},
    {"truncated", Link::Truncated}, {"cut", Link::Cut},         {"oversized", Link::Oversized},
};

// Takes the next word off the arguments and maps it to its value. A word without an entry throws a
// Failure that quotes it.
template <class Value>
Value TakeOneOf(Arguments& arguments, const std::map<std::string, Value>& choices)
{
    const std::string word = arguments.Text();
    const auto found = choices.find(word);
    if (found == choices.end()) {
        throw Failure("\"{}\" is not one of the choices; see --help", word);
    }
    return found->second;
}

void Java(Session& session, Arguments& arguments)
{
    dev::Surroundings& outside = session.game.Outside();
    desktop::Switches switches;
    // With "normal" the default-made switches are sent, which resets every subject. Otherwise the
    // current set is the start, so "video silent" changes the video and keeps the rest.
    if (!arguments.Accept("normal")) {
        switches = outside.Java();
        // The subject needs a statement of its own: the right side of an assignment is evaluated
        // first, so in a single statement the course would be read before the subject.
        const auto subject = TakeOneOf(arguments, kJavaSubjects);
        switches.*subject = TakeOneOf(arguments, kCourses);
    }
    outside.SetJava(switches);
}

/// Has the back-end count videos that nobody watched, and the game fetch the new count.
void CountVideos(dev::HeadlessGame& game, int videos)
{
    if (!game.IsRunning() || !game.WaitUntil([] { return GameStatus().m_nPlayerID != Account::kNoPlayerID; }, 1)) {
        throw Failure("the player is not logged in");
    }
    // A count of zero or less skips the loop, but the cash value is still requested.
    for (int video = 0; video < videos; ++video) {
        GameStatus().UpdateCashVideoTimesData();
    }
    GameStatus().DoRequestCashValue();
    game.Step();
}

void Backend(Session& session, Arguments& arguments)
{
    if (arguments.Accept("videos")) {
        CountVideos(session.game, arguments.Int());
        return;
    }
    backend::Switches switches = session.game.Outside().Backend();
    if (arguments.Accept("refuse")) {
        // Naming an action again replaces its earlier reply. For example, "refuse ACTION 5" stores
        // an object whose "ec" is 5, and the link stays as it was.
        std::string& reply = switches.cannedReplies[arguments.Text()];
        reply = JsonObject().Add("ec", arguments.Int()).Text();
    } else if (arguments.Accept("reply")) {
        std::string& reply = switches.cannedReplies[arguments.Text()];
        reply = arguments.Text();
    } else {
        // Choosing a link drops the canned replies, so a script sets the link first and the
        // replies after it.
        switches.link = TakeOneOf(arguments, kLinks);
        switches.cannedReplies.clear();
    }
    session.game.Outside().SetBackend(std::move(switches));
}

void Clock(Session& session, Arguments& arguments)
{
    if (arguments.Accept("server")) {
        session.game.Outside().ShiftServerTime(arguments.Int());
    } else if (arguments.Accept("device")) {
        // The two shifts cancel out for the server: "device 60" moves the wall clock by 60 seconds
        // and the server's offset by -60.
        const int seconds = arguments.Int();
        session.game.GetClock().ShiftWall(std::chrono::seconds(seconds));
        // The time service reads the same wall clock, and must stay where it was.
        session.game.Outside().ShiftServerTime(-seconds);
    } else if (const int seconds = arguments.Int(); seconds >= 0) {
        session.game.GetClock().Advance(std::chrono::seconds(seconds));
    } else {
        throw Failure("time does not run backwards; set the `device` or the `server` clock instead");
    }
}

void Events(Session& session, Arguments& arguments)
{
    // The log is emptied before "clear" is looked for, so both forms consume it and the next call
    // starts from here.
    const auto events = std::exchange(session.game.Outside().Events(), {});
    if (arguments.Accept("clear")) {
        return;
    }
    // Polls repeat; a run of equal lines is printed once.
    for (auto first = events.begin(); first != events.end();) {
        // The search stops at the first event that differs from the start of the run, or at the
        // end. Events A, A, B print as "A (x2)" and "B".
        const auto next = std::find_if(first, events.end(), [&](const std::string& event) { return event != *first; });
        fmt::print("{}{}\n", *first, next - first > 1 ? fmt::format(" (x{})", next - first) : "");
        first = next;
    }
}

const Commands kCommands{
    {"java", "normal | video|purchase|wechat|update normal|succeeds|cancelled|silent|none: how these end from now on",
     When::Always, Java},
    {"backend",
     "online|offline|silent|slow|truncated|cut|oversized (each ends canned replies) | refuse ACTION EC | reply ACTION "
     "JSON | reply avatar BYTES | videos N: how the local back-end answers from now on; have it count videos",
     When::Always, Backend},
    {"clock", "+SECONDS | device ±SECONDS | server ±SECONDS: jump every clock, or set one", When::Always, Clock},
    {"events", "[clear]: the Java calls, requests and sounds since last asked", When::Always, Events},
};

} // namespace
} // namespace drive
