#pragma once

#include <memory>
#include <string>

#include "scene/level/TutorialVariant.h"
#include "scene/tutorial/ITutorialVariant.h"

/// The course: the lessons in their order.
namespace TutorialVariantExtensions {

constexpr int TotalCount = static_cast<int>(TutorialVariant::PommelFlairs);

/// The place in the course, or -1 for what is no lesson.
int GetIndex(TutorialVariant variant);

/// `None` beyond either end of the course.
TutorialVariant Previous(TutorialVariant variant);
TutorialVariant Next(TutorialVariant variant);

/// A fresh lesson, or null for what is none.
std::unique_ptr<ITutorialVariant> GetVariantImpl(TutorialVariant variant);

/// Such as "GiantTutorial": the name of the lesson's demonstration, of its input script and of its texts.
std::string TypeName(TutorialVariant variant);

}  // namespace TutorialVariantExtensions
