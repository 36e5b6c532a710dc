#pragma once

#include "engine/services/Log.h"

#include <string>
#include <vector>

/// Collects the error lines that are logged while it lives.
struct LoggedErrors {
    std::vector<std::string> lines;
    engine::LogListener listener{[this](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error)
            lines.push_back(text);
    }};
};
