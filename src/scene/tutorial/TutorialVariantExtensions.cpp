/*
 * Lists the course once, as a table of names and factories, and answers the order, name and rule
 * of a lesson from it. Variants are numbered from 1 and the table from 0; GetIndex converts and
 * checks the range, and the other functions go through it, so a variant outside the course gives
 * None, null or an empty name.
 */
#include "scene/tutorial/TutorialVariantExtensions.h"

#include "scene/tutorial/Lessons.h"

namespace TutorialVariantExtensions {
namespace {

struct CourseEntry {
    const char* typeName;
    std::unique_ptr<ITutorialVariant> (*create)();
};

template <class T>
std::unique_ptr<ITutorialVariant> Create() {
    return std::make_unique<T>();
}

/// In the order of `TutorialVariant`.
constexpr CourseEntry OrderedVariants[] = {
    {"RestartTutorial", Create<RestartTutorial>},
    {"GiantTutorial", Create<GiantTutorial>},
    {"ReleaseTutorial", Create<ReleaseTutorial>},
    {"StickTutorial", Create<StickTutorial>},
    {"RegrabTutorial", Create<RegrabTutorial>},
    {"TwistTutorial", Create<TwistTutorial>},
    {"ArmTutorial", Create<ArmTutorial>},
    {"StraddleTutorial", Create<StraddleTutorial>},
    {"LockShouldersTutorial", Create<LockShouldersTutorial>},
    {"KipTutorial", Create<KipTutorial>},
    {"TuckedTutorial", Create<TuckedTutorial>},
    {"PikedTutorial", Create<PikedTutorial>},
    {"OpenTuckTutorial", Create<OpenTuckTutorial>},
    {"LayoutTutorial", Create<LayoutTutorial>},
    {"StoopEntryTutorial", Create<StoopEntryTutorial>},
    {"PommelTransportTutorial", Create<PommelTransportTutorial>},
    {"PommelRussianTutorial", Create<PommelRussianTutorial>},
    {"PommelFlairsTutorial", Create<PommelFlairsTutorial>},
};
// Catches a missing entry, but not two entries in the wrong order.
static_assert(std::size(OrderedVariants) == TotalCount);

TutorialVariant Shifted(TutorialVariant variant, int places) {
    const auto shifted = static_cast<TutorialVariant>(static_cast<int>(variant) + places);
    // Both ends are checked: 18 + 1 leaves the course, and 0 + 1 would otherwise lead to the first
    // lesson.
    return GetIndex(variant) >= 0 && GetIndex(shifted) >= 0 ? shifted : TutorialVariant::None;
}

}  // namespace

int GetIndex(TutorialVariant variant) {
    const int index = static_cast<int>(variant) - 1;
    return index >= 0 && index < TotalCount ? index : -1;
}

TutorialVariant Previous(TutorialVariant variant) {
    return Shifted(variant, -1);
}

TutorialVariant Next(TutorialVariant variant) {
    return Shifted(variant, 1);
}

// Gives a new rule with an empty memory on each call.
std::unique_ptr<ITutorialVariant> GetVariantImpl(TutorialVariant variant) {
    return GetIndex(variant) >= 0 ? OrderedVariants[GetIndex(variant)].create() : nullptr;
}

// The name also picks the lesson's texts and its demonstration, so those have to be renamed along
// with an entry.
std::string TypeName(TutorialVariant variant) {
    return GetIndex(variant) >= 0 ? OrderedVariants[GetIndex(variant)].typeName : "";
}

}  // namespace TutorialVariantExtensions
