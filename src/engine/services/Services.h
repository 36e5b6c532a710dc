#pragma once

#include "engine/services/Audio.h"
#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/KeyValueStore.h"

#include <filesystem>
#include <memory>

namespace engine {

struct ServiceOptions {
    std::filesystem::path resources;
    /// Null for the system's clock. The caller keeps it alive.
    Clock* clock = nullptr;
    /// Null for a memory-only store.
    std::unique_ptr<KeyValueStore> store;
    bool useAudioDevice = false;
};

/// What the engine offers besides its scenes. While one lives, GetFiles, GetClock, GetStore, GetHttp and GetAudio
/// lead to it. Make it before the Director and destroy it after.
class Services {
public:
    explicit Services(ServiceOptions options = {});
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The youngest that lives. Before any is made, one with the default options.
    static Services& Current();

    /// Delivers HTTP replies and the effects' finish callbacks.
    void BeginFrame();
    /// Commits the frame's writes.
    void EndFrame();

    /// Commits and closes the present store, and goes on with this one.
    void SetStore(std::unique_ptr<KeyValueStore> store);

    Files& GetFiles() { return m_files; }
    Clock& GetClock() { return m_clock; }
    KeyValueStore& GetStore() { return *m_pStore; }
    Http& GetHttp() { return m_http; }
    Audio& GetAudio() { return m_audio; }

private:
    Services* m_pPrevious;
    Files m_files;
    SystemClock m_systemClock;
    Clock& m_clock;
    std::unique_ptr<KeyValueStore> m_pStore;
    Audio m_audio;
    Http m_http;
};

} // namespace engine
