/*
 * Runs the configured program once for each text and waits for it, so the calling thread can be
 * held up for about the time limit. One deadline covers both the reading of the output and the
 * program's exit. Bad codes, a failed start, a timeout and a blank answer all come out as nothing,
 * so a caller needs to handle only that one case.
 */
#include "server/rooms/Translator.h"

#include <poll.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <system_error>

#include "backend/dto/RequestRules.h"
#include "core/Log.h"
#include "core/Process.h"
#include "core/Unicode.h"
#include "core/net/Message.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The codes come from players and end up in arguments, so they can be neither an option nor a path.
bool IsLanguageCode(std::string_view code) {
    // Spelled out for ASCII, because std::isalpha depends on the locale and is undefined for
    // negative chars.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return !code.empty() && code.size() <= VelmoraShared::Validation::PlayerTextLimits::LanguageKeyMaxLength &&
           isLetter(code.front()) && std::ranges::all_of(code, [&](char c) { return isLetter(c) || c == '-'; });
}

// Searches from the start until no placeholder is left, so a value that contained its own
// placeholder would keep this going forever. Language codes have no braces, which rules that out.
void Fill(std::string& argument, std::string_view placeholder, const std::string& value) {
    for (size_t at; (at = argument.find(placeholder)) != std::string::npos;)
        argument.replace(at, placeholder.size(), value);
}

std::chrono::milliseconds TimeUntil(Clock::time_point deadline) {
    // Rounds up, so that 0.4 ms left is a wait of 1 ms and not of none. A deadline that has passed
    // gives 0; a negative number would make poll wait without end.
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()), {});
}

/// Nothing when the output has not ended in time, or is longer than any message.
std::optional<std::string> ReadToEnd(const FileDescriptor& output, Clock::time_point deadline) {
    std::string text(Message::MaxContentBytes, 0);
    pollfd readable{output.Get(), POLLIN};
    // The time left is worked out anew each round, so output that trickles in cannot stretch the
    // deadline. Only a read of 0 bytes, the end of the output, counts as success; a full buffer
    // leaves the loop and gives nothing.
    for (size_t length = 0; length < text.size() && poll(&readable, 1, TimeUntil(deadline).count()) > 0;) {
        const ssize_t count = read(output.Get(), &text[length], text.size() - length);
        if (count == 0) return text.substr(0, length);
        if (count < 0) break;
        length += count;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Translator::Translate(const std::string& text, const std::string& from,
                                                 const std::string& to) const try {
    if (command.empty() || !IsLanguageCode(from) || !IsLanguageCode(to)) return std::nullopt;
    // Filled in on a copy, since the command serves later calls too. "{from}" does not match
    // inside "{from3}", because the brace must follow at once.
    std::vector<std::string> arguments = command;
    for (std::string& argument : arguments) {
        Fill(argument, "{from}", from);
        Fill(argument, "{to}", to);
        Fill(argument, "{from3}", uloc_getISO3Language(from.c_str()));
        Fill(argument, "{to3}", uloc_getISO3Language(to.c_str()));
    }
    const Clock::time_point deadline = Clock::now() + timeLimit;
    Process program(arguments, {.pipeInput = true, .pipeOutput = true});
    program.input.WriteAll(text + '\n');  // A chat line fits into the pipe, so this never waits.
    // A program that reads to the end of its input answers only once this is closed, so it has to
    // happen before the reading.
    program.input.Close();

    const std::optional<std::string> output = ReadToEnd(program.output, deadline);
    // Waits only for what the reading has left: after 4.2 of 5 seconds, the program has 0.8 to
    // exit with status 0.
    if (!output || program.Wait(TimeUntil(deadline)) != 0 || Unicode::IsBlank(*output)) return std::nullopt;
    return std::string(Unicode::Trim(*output));
} catch (const std::system_error& error) {
    Log::Warning("The translator could not be started: {}", error.what());
    return std::nullopt;
}
