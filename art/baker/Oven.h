#pragma once

#include "baker/Files.h"
#include "kit/Book.h"
#include "render/Illustrations.h"

#include <future>
#include <map>

namespace art {

/// Turns outputs into the bytes of their files, through the cache. Safe on any thread.
class Oven {
public:
    explicit Oven(const fs::path& cacheFolder) : m_cache(cacheFolder) {}

    /// Changes whenever the output's bytes would. Both throw the reason if the output cannot be made.
    static std::string DigestOf(const Output& output);
    std::string Make(const Output& output);

private:
    std::string Render(const Drawing& drawing, const std::string& format);
    std::string IllustrationAddress(const std::string& name, int pixels);

    Cache m_cache;
    Illustrations m_illustrations;
    std::mutex m_mutex;
    std::map<std::string, std::shared_future<std::string>> m_mapAddresses;
};

} // namespace art
