/*
 * Prints each log line to standard error and then hands it to the registered listeners, all
 * through one shared state. An exception that nobody handled becomes an error line, except a
 * `FatalError`, which is kept until `ThrowPending` throws it again on its caller's thread. One
 * mutex guards the listener list and the kept error.
 */
#include "core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

#include "core/FatalError.h"

namespace {

struct LogState {
    LogState() { logger.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

    spdlog::logger logger{"velmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    // `Write` calls the listeners with this mutex held. A listener that logs locks it again on the
    // same thread, which would deadlock with a plain mutex.
    std::recursive_mutex mutex;
    // Points into the `Listener` objects, which therefore can be neither copied nor moved.
    std::vector<const Log::Listener::Callback*> listeners;
    std::exception_ptr pendingFatalError;
};

/// Never destroyed, since static objects may log while the process ends.
LogState& State() {
    static LogState& state = *new LogState;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    state.logger.log(ToSpdlog(level), text);
    const std::lock_guard lock(state.mutex);
    for (const Listener::Callback* listener : state.listeners) (*listener)(level, text);
}

void Log::Unhandled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const FatalError&) {
        const std::lock_guard lock(State().mutex);
        // The first fatal error wins; later ones are dropped while it is pending.
        if (!State().pendingFatalError) State().pendingFatalError = error;
    } catch (const std::exception& exception) {
        Error("Unhandled exception: {}", exception.what());
    } catch (...) {
        Error("Unhandled exception of an unknown type");
    }
}

void FatalError::ThrowPending() {
    const std::lock_guard lock(State().mutex);
    // Empties the slot before throwing, so that each kept error is thrown once.
    if (const auto error = std::exchange(State().pendingFatalError, nullptr)) std::rethrow_exception(error);
}

void Log::SetPrintedLevel(LogLevel level) {
    State().logger.set_level(ToSpdlog(level));
}

Log::Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::lock_guard lock(State().mutex);
    State().listeners.push_back(&this->callback);
}

Log::Listener::~Listener() {
    // Waits for a `Write` on another thread to finish, so the callback is not called after this.
    const std::lock_guard lock(State().mutex);
    std::erase(State().listeners, &callback);
}
