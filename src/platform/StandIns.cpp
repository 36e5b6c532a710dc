/*
 * Starts the local server and points the shared settings at it. Construction fills only the
 * endpoint URLs that are unset. Going offline clears them first, so the same step replaces them
 * all.
 */
#include "platform/StandIns.h"

#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "platform/Settings.h"

namespace platform {
namespace {

backend::LocalServer::Options ServerOptions(const std::filesystem::path& accountsFile)
{
    const Settings& settings = *Settings::instance();
    return {
        .accountsFile = accountsFile,
        .scrambleKey = settings.m_nScrambleKey,
        .timeToken = settings.m_timeServiceToken,
        .avatarPicture = engine::GetFiles().Read("Desktop/Avatar.png").value_or(""),
    };
}

} // namespace

StandIns::StandIns(const std::filesystem::path& accountsFile)
    : m_server(engine::GetClock(), ServerOptions(accountsFile)), m_java(m_cards, m_server.AvatarUrl())
{
    ServeOpenEndpoints();
    SetJavaSide(&m_java);
}

StandIns::~StandIns()
{
    // Withdrawn before the members are destroyed, so that the registered pointer does not outlive
    // m_java.
    SetJavaSide(nullptr);
}

void StandIns::GoOffline()
{
    Settings& settings = *Settings::instance();
    settings.m_backendUrl.reset();
    settings.m_timeServiceUrl.reset();
    settings.m_giftCodeUrl.reset();
    ServeOpenEndpoints();
    m_server.SetSwitches({.link = backend::Link::Offline});
}

void StandIns::ServeOpenEndpoints()
{
    Settings& settings = *Settings::instance();
    // A URL already set wins. Where the server got no port its own URL is empty, and an unset
    // setting then holds an empty string.
    settings.m_backendUrl = settings.m_backendUrl.value_or(m_server.BackendUrl());
    settings.m_timeServiceUrl = settings.m_timeServiceUrl.value_or(m_server.TimeServiceUrl());
    settings.m_giftCodeUrl = settings.m_giftCodeUrl.value_or(m_server.GiftCodeUrl());
}

} // namespace platform
