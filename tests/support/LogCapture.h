#pragma once

#include <string>
#include <vector>

#include "core/Log.h"

/// Collects what is logged while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    std::vector<std::string> errors;

    Log::Listener listener{[this](LogLevel level, std::string_view text) {
        lines.emplace_back(text);
        if (level == LogLevel::Error) errors.emplace_back(text);
    }};
};
