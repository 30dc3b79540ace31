#include <benchmark/benchmark.h>

#include "backend/dto/RequestRules.h"
#include "core/Unicode.h"
#include "online/protocol/ChatMessage.h"
#include "server/social/Moderation.h"

namespace {

using VelmoraShared::Validation::PlayerTextLimits::DisplayNameMaxLength;

constexpr int ChecksPerRound = 1'000;

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

/// A thousand checks of one text held to a limit, as the word check (64) and chat (500) take it: first the limit as it
/// reads, then the check. A text that grows as it reads may cost at most twice what a plain one of its length does.
void CheckThousandTexts(benchmark::State& state, const std::string& text, int limit) {
    const Moderation moderation;
    for (auto _ : state) {
        for (int i = 0; i < ChecksPerRound; ++i)
            benchmark::DoNotOptimize(Unicode::ReadsWithin(text, limit) && moderation.Check(text).Allowed);
    }
}

}  // namespace

BENCHMARK_CAPTURE(CheckThousandTexts, PlainLetters64, Repeated("a", 64), DisplayNameMaxLength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckThousandTexts, SquaredAm64, Repeated("\u33C2", 64), DisplayNameMaxLength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckThousandTexts, PlainLetters500, Repeated("a", 500), ChatMessage::MaxLength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckThousandTexts, SpelledAm125, Repeated("a.m.", 125), ChatMessage::MaxLength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckThousandTexts, SquaredAm250, Repeated("\u33C2", 250), ChatMessage::MaxLength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckThousandTexts, Cats166, Repeated("cat", 166), ChatMessage::MaxLength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckThousandTexts, Dashes250, Repeated("a-", 250), ChatMessage::MaxLength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckThousandTexts, DigitsAndSpaces250, Repeated("1 ", 250), ChatMessage::MaxLength)
    ->Unit(benchmark::kMillisecond);
