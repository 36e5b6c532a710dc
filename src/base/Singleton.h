#pragma once

#include <utility>

namespace singletons {

/// Has `destroy` called by the next DestroyAll.
void Register(void (*destroy)());

/// Ends every manager, the youngest first, so that the game can start afresh inside one process.
void DestroyAll();

} // namespace singletons

/// Base of the game's managers: `instance()` makes the one object on first use.
/// A manager with a private constructor befriends `Singleton<T>`.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* instance()
    {
        if (!p_sInstance) {
            p_sInstance = new T;
            singletons::Register([] { delete std::exchange(p_sInstance, nullptr); });
        }
        return p_sInstance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* p_sInstance = nullptr;
};
