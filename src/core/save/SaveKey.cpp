/*
 * Passes typed reads and writes of saved values on to the engine's store, where the overload
 * chosen by the value's type decides between its integer and float calls. A write marked Now
 * flushes right after the value is set.
 */
#include "core/save/SaveKey.h"

#include <string_view>

#include "engine/services/KeyValueStore.h"

namespace keys {

int ReadValue(const std::string& name, int fallback)
{
    return engine::GetStore().GetInt(name, fallback);
}

float ReadValue(const std::string& name, float fallback)
{
    return engine::GetStore().GetFloat(name, fallback);
}

bool IsStored(const std::string& name)
{
    return engine::GetStore().Has(name);
}

void WriteValue(const std::string& name, int value, Flush flush)
{
    engine::GetStore().SetInt(name, value);
    if (flush == Flush::Now)
        engine::GetStore().Flush();
}

void WriteValue(const std::string& name, float value, Flush flush)
{
    engine::GetStore().SetFloat(name, value);
    if (flush == Flush::Now)
        engine::GetStore().Flush();
}

void RemoveValue(const std::string& name)
{
    engine::GetStore().Remove(name);
}

// Each number replaces the first %d still left. For "SkyArenaAwardInfo%d_%d", (2, 5) gives
// SkyArenaAwardInfo2_5; with a single %d, as in "StarNum_%d", the second number is dropped.
Key<int, std::string> KeyFamily::operator()(int first, int second) const
{
    constexpr std::string_view kNumber = "%d";
    std::string name = pattern;
    for (const int number : {first, second}) {
        if (const std::size_t at = name.find(kNumber); at != std::string::npos)
            name.replace(at, kNumber.size(), std::to_string(number));
    }
    return {std::move(name), fallback, flush};
}

} // namespace keys
