/*
 * Pins down which level data is acceptable, how large it can become as JSON and how it is framed
 * in a message. Limits are tested from both sides, clamping is checked field by field, and frames
 * are counted in bits because other programs read the same layout.
 */
#include <gmock/gmock.h>

#include "core/json/Record.h"
#include "core/net/MessageExtensions.h"
#include "scene/level/LevelDataLimits.h"

TEST(LevelDataLimits, HoldAtTheirEdges) {
    const auto objects = [](size_t count) { return std::vector<LevelTransform>(count); };
    const auto adjusted = [](LevelAdjustments adjustments) { return LevelData{.LevelAdjustments = adjustments}; };
    // In each pair the first map is accepted and the second refused. The id limit is 64 UTF-16
    // units: 62 letters and the emoji, which takes two, just fit, and 63 letters make 65. Factors
    // have a margin of 0.05 beyond the range they are clamped to, so 2.55 passes though clamping
    // would make it 2.5.
    const std::vector<std::pair<LevelData, LevelData>> lastInsideAndFirstOutside{
        {{.BarTransforms = objects(500), .GroundTransforms = objects(500)}, {.BarTransforms = objects(501)}},
        {{.MapId = std::string(62, 'a') + "🔥"}, {.MapId = std::string(63, 'a') + "🔥"}},
        {{.CreatorPlayFabId = std::string(64, 'a')}, {.CreatorPlayFabId = std::string(65, 'a')}},
        {{.GroundTransforms = {{.PosX = 10000}}}, {.GroundTransforms = {{.PosX = 10000.01f}}}},
        {{.EnvironmentTransforms = {{.RotZ = -10000}}}, {.EnvironmentTransforms = {{.RotZ = NAN}}}},
        {adjusted({.GravityMultiplier = 2.55f}), adjusted({.GravityMultiplier = 2.56f})},
        {adjusted({.GravityMultiplier = -2.05f}), adjusted({.GravityMultiplier = NAN})},
        {adjusted({.BarTension = -0.05f}), adjusted({.BarTension = -0.06f})},
        {adjusted({.SkyIndex = 50}), adjusted({.SkyIndex = 51})},
        {adjusted({.BackgroundIndex = 0}), adjusted({.BackgroundIndex = -1})},
        {adjusted({.SecondaryColor = std::string(32, 'F')}), adjusted({.SecondaryColor = std::string(33, 'F')})},
    };
    for (const auto& [inside, outside] : lastInsideAndFirstOutside) {
        EXPECT_TRUE(inside.IsWithinLimits()) << ToJson(inside);
        EXPECT_FALSE(outside.IsWithinLimits()) << ToJson(outside);
    }
}

TEST(LevelDataLimits, TheLongestMapWithinThemFitsTheirBytes) {
    const float longest = -1.17549449e-38f;  // Nine digits and an exponent, the longest that a float is written.
    const std::vector<LevelTransform> full(LevelDataLimits::MaxTransformsPerCategory,
                                           {INT_MIN, longest, longest, longest, longest, longest, longest});
    // JSON writes this control character as six characters, so the texts reach their greatest
    // length.
    const std::string escaped(LevelDataLimits::MaxIdLength, '\x01');
    const std::string color(LevelDataLimits::MaxColorStringLength, '\x01');
    const LevelData map{
        escaped, escaped, full, full, full, true, LevelAdjustments{-2.05f, -0.05f, 50, 50, color, color}};
    // The size below means something only if the map is one that the limits accept.
    ASSERT_TRUE(map.IsWithinLimits());
    // As another server might write it: in doubles, and indented.
    EXPECT_LT(nlohmann::json::parse(ToJson(map)).dump(4).size(), LevelDataLimits::MaxJsonBytes / 2);
}

TEST(LevelDataLimits, ClampingTouchesOnlyWhatIsSet) {
    // In order: NaN becomes 1, 3 becomes 2 and -4 becomes 0. The unset background stays unset, the
    // colour of 33 characters is removed and the valid one is untouched.
    LevelAdjustments adjustments{NAN, 3.0f, -4, std::nullopt, std::string(33, 'F'), "#102030FF"};
    LevelDataLimits::ClampAdjustments(adjustments);
    EXPECT_EQ(ToJson(adjustments),
              R"({"GravityMultiplier":1.0,"BarTension":2.0,"SkyIndex":0,"SecondaryColor":"#102030FF"})");
}

TEST(LevelFraming, TakesThePublishedBitsAndACutFrameIsAnEmptyMap) {
    const auto framedBits = [](const auto& value) {
        Message message;
        return MessageExtensions::AddFramed(message, value).WrittenBits();
    };
    EXPECT_EQ(framedBits(LevelAdjustments()), 8 + 6);
    // Seven fields of 32 bits make 224. The length in front takes 16 bits here and 8 for the
    // shorter bodies.
    EXPECT_EQ(framedBits(LevelTransform{.Index = 84, .PosY = 3.8f}), 16 + 224);
    EXPECT_EQ(framedBits(LevelData()), 8 + 55) << "two empty texts, three empty lists, the flag, no adjustments";

    const LevelData map{
        .MapId = "a", .BarTransforms = {{.Index = 1}}, .LevelAdjustments = LevelAdjustments{.SkyIndex = 3}};
    Message whole;
    // The number behind the frame shows that reading stops exactly at the frame's end.
    MessageExtensions::AddFramed(whole, map).AddInt(7);
    // Copied so that a shortened message can be made from the same bytes later.
    const Bytes bytes(whole.AsDatagram().begin(), whole.AsDatagram().end());
    EXPECT_EQ(MessageExtensions::GetFramed<LevelData>(whole), map);
    EXPECT_EQ(whole.GetInt(), 7);

    Message unset;
    MessageExtensions::AddFramed(unset, LevelData());
    EXPECT_EQ(MessageExtensions::GetFramed<LevelData>(unset).LevelAdjustments, LevelAdjustments()) << "never null";

    // Cuts off the number and the end of the frame. The reader must then give an empty map, not
    // the part that arrived, and leave no bits unread.
    Message cut(ByteView(bytes).first(bytes.size() - 6));
    EXPECT_EQ(MessageExtensions::GetFramed<LevelData>(cut), LevelData());
    EXPECT_EQ(cut.UnreadBits(), 0);
}
