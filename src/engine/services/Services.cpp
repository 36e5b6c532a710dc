/*
 * Links the living service sets into a stack through m_pPrevious, whose top the free getters
 * reach, so sets must be destroyed in the reverse order of their making.
 */
#include "engine/services/Services.h"

#include "engine/services/Log.h"

#include <utility>

namespace engine {
namespace {

Services* p_sCurrent = nullptr;

} // namespace

// m_pPrevious is declared first, so this set is already the current one while its other members
// are built.
Services::Services(ServiceOptions options)
    : m_pPrevious(std::exchange(p_sCurrent, this)), m_files(std::move(options.resources)),
      m_clock(options.clock ? *options.clock : m_systemClock), m_audio(m_files, m_clock, options.useAudioDevice),
      m_http(m_clock)
{
    SetStore(std::move(options.store));
    ForgetLoggedErrors();
}

Services::~Services()
{
    m_http.CancelAll();
    p_sCurrent = m_pPrevious;
}

Services& Services::Current()
{
    if (!p_sCurrent) {
        // The constructor puts this object's address in p_sCurrent, so later calls skip the
        // branch.
        static Services standard;
    }
    return *p_sCurrent;
}

void Services::BeginFrame()
{
    m_http.Deliver();
    m_audio.Update();
}

void Services::EndFrame()
{
    m_pStore->Commit();
}

void Services::SetStore(std::unique_ptr<KeyValueStore> store)
{
    // Null gives a default store, so EndFrame and GetStore can dereference m_pStore unchecked.
    m_pStore = store ? std::move(store) : std::make_unique<KeyValueStore>();
}

Files& GetFiles()
{
    return Services::Current().GetFiles();
}

Clock& GetClock()
{
    return Services::Current().GetClock();
}

KeyValueStore& GetStore()
{
    return Services::Current().GetStore();
}

Http& GetHttp()
{
    return Services::Current().GetHttp();
}

Audio& GetAudio()
{
    return Services::Current().GetAudio();
}

} // namespace engine
