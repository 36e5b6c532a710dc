#include "base/Singleton.h"

#include <vector>

namespace singletons {
namespace {

std::vector<void (*)()>& Destroyers()
{
    // Never destroyed, so that the managers alive at exit stay reachable.
    static auto* const destroyers = new std::vector<void (*)()>;
    return *destroyers;
}

} // namespace

void Register(void (*destroy)())
{
    Destroyers().push_back(destroy);
}

void DestroyAll()
{
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

} // namespace singletons
