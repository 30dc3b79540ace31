#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

enum class LogLevel { Info, Warning, Error };

/// The diagnostic log: fixed English texts on standard error. Any thread may write to it.
namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an exception that nobody handled.
void Unhandled(const std::exception_ptr& error);

/// Runs a callback so that its failure is logged and the game goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Unhandled(std::current_exception());
    }
}

/// Lines below this level are not printed. Listeners still hear them.
void SetPrintedLevel(LogLevel level);

/// Hears every line, on the thread that wrote it, for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback;
};

}  // namespace Log
