#pragma once

#include "base/Singleton.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"

#include <cstdint>
#include <string_view>

/// Each fuzzer's work on one input.
void Fuzz(std::string_view input);

/// Cuts the first line off `text`.
inline std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

/// Every input meets fresh managers, an empty save and the same time of day.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    engine::SetLogThreshold(engine::LogLevel::Error);
    engine::ManualClock clock;
    engine::Services services({.clock = &clock});
    // In lock step a request goes out with the next frame, and there is none.
    services.GetHttp().SetLockStep(std::chrono::milliseconds(0));

    Fuzz({reinterpret_cast<const char*>(bytes), size});

    services.GetHttp().CancelAll();
    singletons::DestroyAll();
    return 0;
}
