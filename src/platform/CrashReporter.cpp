/*
 * Keeps a local record of errors, warnings and fatal signals, one JSON object a line. Ordinary
 * records come from the log listener or Capture, pass a filter and reach Append, which works under
 * a mutex. Fatal signals bypass all that: their handler writes a line built at construction. The
 * handler's state is global, so one reporter may exist at a time.
 */
#include "platform/CrashReporter.h"

#include <fcntl.h>

#include <csignal>

#include "core/FileDescriptor.h"
#include "core/Files.h"
#include "core/Unicode.h"
#include "core/json/Record.h"

namespace {

constexpr size_t MaxMessageBytes = 4096;

struct Report {
    std::optional<UtcTime> time;
    std::string environment;
    std::string level;
    std::string message;
    std::vector<CrashException> exceptions;
    RECORD_FIELDS(time, environment, level, message, exceptions)
};

/// A signal handler may not allocate, so its record is prepared.
struct FatalSignal {
    int number;
    const char* name;
    std::string line;
    struct sigaction previous{};
};

std::array<FatalSignal, 5> fatalSignals{
    {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}}};
const char* fatalFile = nullptr;

void AppendLine(const char* path, std::string_view line) {
    // O_APPEND puts each write at the current end of the file, wherever other writers have got to.
    FileDescriptor(open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600)).WriteAll(line);
}

void OnFatalSignal(int number) {
    // The handler is installed only for numbers in this table, so the search finds an entry.
    const FatalSignal& fatal = *std::ranges::find(fatalSignals, number, &FatalSignal::number);
    AppendLine(fatalFile, fatal.line);
    // The signal stays blocked while its handler runs, so the raised one arrives on return and
    // meets the previous action, by default the end of the process.
    sigaction(number, &fatal.previous, nullptr);
    raise(number);
}

}  // namespace

CrashReporter::CrashReporter(std::filesystem::path path, const std::function<void(CrashReportOptions&)>& configure)
    : file(std::move(path)) {
    // The callback must set both filters, since calling an empty std::function throws.
    configure(options);
    listener.emplace([this](LogLevel level, std::string_view text) { OnLog(level, text); });
    // This points into the member's own text, so the path must not change while the handlers are
    // installed.
    fatalFile = file.c_str();
    struct sigaction action{};
    action.sa_handler = OnFatalSignal;
    for (FatalSignal& fatal : fatalSignals) {
        // The time stays empty, because the line is made long before any crash.
        fatal.line = ToJson(Report{{}, options.environment, "fatal", fatal.name}) + "\n";
        sigaction(fatal.number, &action, &fatal.previous);
    }
}

CrashReporter::~CrashReporter() {
    for (const FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &fatal.previous, nullptr);
}

void CrashReporter::Capture(const CrashEvent& event) {
    if (options.keepsEvent(event)) Append("error", event);
}

void CrashReporter::OnLog(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) Capture({std::string(text)});
    if (level == LogLevel::Warning && options.keepsLog(text)) Append("warning", {std::string(text)});
}

void CrashReporter::Append(const char* level, const CrashEvent& event) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // The cut may split a multi-byte character, so the text is made valid UTF-8 after it.
    const std::string message = Unicode::ToValidUtf8(event.message.substr(0, MaxMessageBytes));
    const std::string line = ToJson(Report{now, options.environment, level, message, event.exceptions}) + "\n";

    const std::lock_guard lock(mutex);
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    // With 262,000 bytes in the file, a line of 300 would pass the limit of 262,144, so the file
    // replaces the previous ".old" and a new one begins. A missing file skips this, and a failed
    // rename does not stop the append.
    if (!missing && size + line.size() > MaxFileBytes) std::filesystem::rename(file, file.string() + ".old", missing);
    AppendLine(file.c_str(), line);
}
