#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

/// The widgets of the conflict dialog.
struct SyncConflictView {
    struct Version {
        Label* saveTime = nullptr;
        Label* regrabCount = nullptr;
        Button* keep = nullptr;
    };

    CanvasGroup* group = nullptr;  ///< On the root, which starts hidden.
    SceneObject* panel = nullptr;
    Version local;
    Version cloud;
};

SyncConflictView BuildSyncConflictLayout(SceneObject& owner);
