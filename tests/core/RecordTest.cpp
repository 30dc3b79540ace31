/*
 * Turns records into JSON and back, comparing with literal texts so that a change of the stored
 * form shows up. The two record types have defaults other than zero, which tells a member that was
 * read as absent from one that was left alone. Values that do not fit raise an error with the path
 * to the member, while a malformed time yields no value.
 */
#include "core/json/Record.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::chrono;

namespace {

enum class Medal : uint8_t { None, Bronze, Silver };

struct Skill {
    int value = 5;
    RECORD_FIELDS(value)
};

struct Result {
    std::string name = "unnamed";
    float score = 1;
    bool stuck = true;
    Medal medal = Medal::None;
    std::optional<int> rank;
    std::vector<Skill> skills;
    RECORD_FIELDS(name, score, stuck, medal, rank, skills)
};

}  // namespace

TEST(Record, IsWrittenCompactlyInOrderWithoutItsNulls) {
    // The lone 0xFF byte is not UTF-8 and is written as the replacement character.
    const Result result{"Zoë \"Z\"\n\xFF", 0.1f, false, Medal::Silver, std::nullopt, {{0}, {2}}};
    EXPECT_EQ(ToJson(result),
              R"({"name":"Zoë \"Z\"\n�","score":0.1,"stuck":false,"medal":2,"skills":[{"value":0},{"value":2}]})");
    EXPECT_THAT(ToJson(result, NullMembers::Write), HasSubstr(R"("medal":2,"rank":null,"skills")"));
}

TEST(Record, FloatsAreShortAndComeBackExactly) {
    EXPECT_EQ(ToJson(std::vector{1.0f, -2.55f, 16777216.0f, -INFINITY, NAN}),
              R"([1.0,-2.55,16777216.0,"-Infinity","NaN"])");
    EXPECT_TRUE(std::isnan(*FromJson<float>(R"("NaN")")));
    // Stepping through bit patterns from the smallest positive float covers some 20,000 values of
    // widely differing size.
    for (uint32_t bits = 1; bits <= 0x7F800000; bits += 104729) {
        const auto value = std::bit_cast<float>(bits);
        ASSERT_EQ(FromJson<float>(ToJson(value)), value);
    }
}

TEST(Record, AbsentMembersAreZeroAndKeysMatchInAnyCase) {
    // RANK and rank hit one member and the later value, 2, stays. The null skill is dropped, while
    // the empty one reads as 0 instead of the default 5.
    const Result read = *FromJson<Result>(R"({"RANK":1,"rank":2,"Skills":[{},null,{"VALUE":3.0}],"other":[]})");
    EXPECT_EQ(ToJson(read),
              R"({"name":"","score":0.0,"stuck":false,"medal":0,"rank":2,"skills":[{"value":0},{"value":3}]})");
    EXPECT_TRUE(FromJson<Result>(R"({"name":null,"skills":null})")->skills.empty());
    for (const char* nothing : {"", " \n", "null"}) EXPECT_FALSE(FromJson<Result>(nothing));
}

TEST(Record, WhatDoesNotFitIsAnErrorThatNamesTheMember) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"skills":[{"value":"x"}]})", "skills: value: expected an integer, found String"},
        {R"({"rank":2147483648})", "rank: 2147483648 overflows"},
        {R"({"rank":18446744073709551615})", "overflows"},
        {R"({"rank":1.5})", "rank"},
        {R"({"rank":1e300})", "rank"},
        {R"({"medal":256})", "medal"},
        {R"({"skills":{}})", "skills: expected a list"},
        {"[]", "expected an object"},
        {R"({"name":"cut)", "parse error"},
        {R"({"other":)" + std::string(1'000'000, '['), "nested deeper"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Result>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
    // The brackets sit in a string, behind an escaped quote, so they must not count as nesting.
    EXPECT_NO_THROW(FromJson<Result>(R"({"name":"\")" + std::string(100, '[') + R"("})"));
}

TEST(Record, BytesAreBase64) {
    const std::vector<std::pair<std::string, std::string>> rfc4648{
        {"", R"("")"}, {"f", R"("Zg==")"}, {"fo", R"("Zm8=")"}, {"foobar", R"("Zm9vYmFy")"}};
    for (const auto& [plain, encoded] : rfc4648) {
        const Bytes bytes(plain.begin(), plain.end());
        EXPECT_EQ(ToJson(bytes), encoded);
        EXPECT_EQ(FromJson<Bytes>(encoded), bytes);
    }
    // Wrong padding length, padding in the middle, padding alone, and a character outside the
    // alphabet.
    for (const char* bad : {R"("Zg=")", R"("Z=g=")", R"("====")", R"("Zm9*")"}) {
        EXPECT_THROW(FromJson<Bytes>(bad), JsonError) << bad;
    }
}

TEST(Record, TimesAreIso8601) {
    const UtcTime time = sys_days(2024y / 2 / 29) + 9h + 30min;
    EXPECT_EQ(ToJson(std::vector{time, time + 250ms}), R"(["2024-02-29T09:30:00Z","2024-02-29T09:30:00.25Z"])");
    EXPECT_TRUE(ParseIso8601("2024-02-29T09:30:00") == time);
    // 04:00 at five and a half hours behind UTC is 09:30 UTC. The seventh decimal is cut, leaving
    // 123456 microseconds.
    EXPECT_TRUE(ParseIso8601("2024-02-29T04:00:00.1234567-05:30") == time + 123456us);
    for (const char* bad : {"2023-02-29T09:30:00Z", "2024-02-29T24:00:00Z", "2024-02-29", "2024-02-29T09:30:00Zx"}) {
        EXPECT_FALSE(ParseIso8601(bad)) << bad;
    }
}
