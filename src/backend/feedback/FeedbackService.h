#pragma once

#include "engine/ui/Canvas.h"

namespace Velmora::UI::Feedback {

constexpr int ConfirmationSortOrder = 29000;
constexpr int OverlaySortOrder = 30000;
constexpr int ToastSortOrder = 30005;

/// The one instance of a service, on a persistent object that is made on first need.
template <class Service>
Service& InstanceOf(const char* objectName) {
    static Ref<Service> instance;
    if (!instance) instance = SceneObject::CreatePersistent(objectName).Add<Service>();
    return *instance;
}

/// Feedback keeps its size against the area of the screen, whichever way up that is.
inline void ScaleByArea(Canvas& canvas) {
    canvas.scaling = CanvasScaling::Blend;
    canvas.referenceSize = {1080, 1920};
}

}  // namespace Velmora::UI::Feedback
