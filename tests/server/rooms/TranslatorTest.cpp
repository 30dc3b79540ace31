/*
 * Runs the translator with common command-line programs, to check how placeholders are filled,
 * which language codes are refused and how a program can fail.
 */
#include "server/rooms/Translator.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Translator, GivesTheProgramTheLanguagesAsArgumentsAndTheTextAsInput) {
    const Translator translator{{"sed", "s/^/{from}>{to} {from3}-{to3} /"}};
    // No shell takes part, so $(hello) and the backquotes come through as plain text.
    EXPECT_EQ(translator.Translate("$(hello); `there`", "en", "zh-Hans"), "en>zh-Hans eng-zho $(hello); `there`");
    for (const char* code : {"", "-n", "../es", "es/;w x", "{to}"})
        EXPECT_FALSE(translator.Translate("hello", "en", code)) << code;
}

TEST(Translator, FailsWithItsProgram) {
    // In order: no command, a missing program, no output, exit code 3, output without end, and no
    // end within the 500 milliseconds.
    const std::vector<std::string> commands[] = {{},      {"no-such-translator"}, {"true"}, {"sed", "q3"},
                                                 {"yes"}, {"sleep", "600"}};
    for (const auto& command : commands) {
        EXPECT_FALSE((Translator{command, 500ms}.Translate("hello", "en", "es"))) << testing::PrintToString(command);
    }
}

}  // namespace
