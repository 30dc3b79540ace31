/*
 * Checks that a failed read of a content file throws an AssetError whose message leads to the
 * spot: the file, then the path of the field.
 */
#include "core/json/ContentNode.h"

#include <gmock/gmock.h>

#include "core/Assets.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(ContentNodeTest, ErrorsNameTheFileAndTheField) {
    // The node outlives the parsed root it came from, so it has to carry the file name and its
    // path, skies[0], itself.
    const ContentNode sky =
        ContentNode::Parse(R"({"skies": [{"sun": [1, 2], "tint": "#12"}]})", "a.json")["skies"].Items()[0];
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { sky["sun"].As<Vector3>(); }, "a.json: skies[0].sun: expected 3 numbers"},
        {[&] { sky["tint"].As<Color>(); }, "a.json: skies[0].tint: expected a colour"},
        {[&] { sky["haze"]; }, "a.json: skies[0]: \"haze\" is missing"},
        {[&] { sky.AllowOnly({"sun"}); }, "a.json: skies[0].tint: unknown field"},
        {[] { ContentNode::Parse("{", "b.json"); }, "b.json: "},
        {[] { ContentNode::Load("absent.json"); }, "assets/absent.json: the file is missing"},
    };
    // Only a part of the message is compared, which leaves the parser's own words after "b.json: "
    // open.
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<AssetError>(HasSubstr(message)));
}

}  // namespace
