#pragma once

#include "engine/services/Log.h"

#include <fmt/core.h>

#include <string>

/// The lines logged while it lives: those at the log's usual threshold as it prints them on standard error, and those
/// below it apart.
struct PrintedLog {
    std::string printed;
    std::string quiet;
    engine::LogListener listener{[this](engine::LogLevel level, const std::string& text) {
        constexpr const char* kNames[] = {nullptr, "info", "warning", "error"};
        if (const char* name = kNames[static_cast<int>(level)])
            printed += fmt::format("{}: {}\n", name, text);
        else
            quiet += text + "\n";
    }};
};
