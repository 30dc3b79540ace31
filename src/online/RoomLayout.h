#pragma once

#include "engine/ui/Widgets.h"

/// Floats a name over another player's gymnast. Gives the object that shows and hides it.
SceneObject& AddNameLabel(SceneObject& avatar, SceneObject& followed, const std::string& name, bool isAdmin);

struct PlayerEntryView {
    Ref<Button> button;
    Ref<Button> kick;  ///< It starts hidden.
};

PlayerEntryView AddPlayerEntryView(SceneObject& list, const std::string& name, bool isAdmin, bool isSelf);

/// A panel at the right edge of the screen that leaves the room in view. Its object is active while it is open.
struct SidePanelView {
    Ref<SceneObject> screen;
    Ref<SceneObject> body;  ///< A column below the title.
};

SidePanelView AddSidePanel(SceneObject& owner, std::string_view titleKey, float width);
