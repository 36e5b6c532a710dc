#include "harness/Surroundings.h"

#include "app/Game.h"
#include "base/CGamePublic.h"
#include "base/Saturate.h"
#include "engine/services/Services.h"
#include "platform/Settings.h"
#include "platform/StandIns.h"

namespace dev {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kEventsKept = 20'000;
constexpr std::chrono::milliseconds kPatience = 5s;
/// No use in waiting, in real time, for a reply that will not come.
constexpr std::chrono::milliseconds kPatienceWithSilence = 30ms;

/// The unscrambled body; for a GET the path, without the query and its token.
std::string Describe(const engine::HttpRequest& request)
{
    if (request.method == engine::HttpRequest::Method::Get) {
        // The query goes first, as a slash inside it would mislead the search for the last one.
        // "a/b/list?x=1" becomes "GET /list".
        const std::string address = request.url.substr(0, request.url.find('?'));
        return "GET /" + address.substr(address.rfind('/') + 1);
    }
    std::string body = request.body;
    // A request with headers has a scrambled body. Only the copy is unscrambled.
    if (!request.headers.empty()) {
        CGamePublic::bbdd(body.data(), static_cast<int>(body.size()), Settings::instance()->m_nScrambleKey);
    }
    return body;
}

} // namespace

void Surroundings::Attach(Game& game)
{
    m_pGame = &game;
    SetJava(m_java);
    SetBackend(m_backend);

    game.GetStandIns().Java().SetObserver([this](const std::string& call) { Note(call); });
    game.GetServices().GetHttp().SetObserver([this](const auto& request) { Note("request " + Describe(request)); });
    game.GetServices().GetAudio().SetObserver([this](auto, const std::string& path) { Note("sound " + path); });
}

void Surroundings::SetJava(desktop::Switches switches)
{
    m_java = switches;
    m_pGame->GetStandIns().Java().SetSwitches(switches);
}

void Surroundings::SetBackend(backend::Switches switches)
{
    m_backend = std::move(switches);
    m_pGame->GetStandIns().Server().SetSwitches(m_backend);
    // Silent and slow links both get the short wait; other links get five seconds.
    const bool silent = m_backend.link == backend::Link::Silent || m_backend.link == backend::Link::Slow;
    m_pGame->GetServices().GetHttp().SetLockStep(silent ? kPatienceWithSilence : kPatience);
}

void Surroundings::SetLink(backend::Link link)
{
    m_backend.link = link;
    SetBackend(m_backend);
}

// Shifts add up, so 3600 twice gives 7200, and stop at the limits of the type instead of
// overflowing.
void Surroundings::ShiftServerTime(int seconds)
{
    m_backend.timeOffset = SaturatingAdd(m_backend.timeOffset, seconds);
    SetBackend(m_backend);
}

void Surroundings::Note(std::string event)
{
    m_events.push_back(std::move(event));
    if (m_events.size() > kEventsKept) {
        m_events.pop_front();
    }
}

} // namespace dev
