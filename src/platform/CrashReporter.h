#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/json/RecordFields.h"

struct CrashFrame {
    std::string function;
    std::string module;
    RECORD_FIELDS(function, module)
};

struct CrashException {
    static constexpr const char* NullReference = "NullReference";
    static constexpr const char* NotResponding = "ApplicationNotResponding";

    std::string type;
    std::string message;
    std::vector<CrashFrame> frames;
    RECORD_FIELDS(type, message, frames)
};

struct CrashEvent {
    std::string message;
    std::vector<CrashException> exceptions;  ///< The one that was raised, then its causes.
};

struct CrashReportOptions {
    std::string environment;
    /// Whether to keep the record. Any thread may call these.
    std::function<bool(const CrashEvent&)> keepsEvent;
    std::function<bool(std::string_view)> keepsLog;
};

/// Appends the log's errors and warnings, and a last line when the game crashes, to a file of bounded size, one JSON
/// record a line. Nothing leaves the device.
class CrashReporter {
public:
    static constexpr size_t MaxFileBytes = 256 << 10;

    CrashReporter(std::filesystem::path file, const std::function<void(CrashReportOptions&)>& configure);
    ~CrashReporter();

    void Capture(const CrashEvent& event);

private:
    void OnLog(LogLevel level, std::string_view text);
    void Append(const char* level, const CrashEvent& event);

    std::filesystem::path file;
    CrashReportOptions options;
    std::mutex mutex;
    std::optional<Log::Listener> listener;
};
