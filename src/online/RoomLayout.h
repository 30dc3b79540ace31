#pragma once

#include "engine/ui/Widgets.h"

/// Floats a name over another player's gymnast. Gives the object that shows and hides it.
SceneObject& AddNameLabel(SceneObject& avatar, SceneObject& followed, const std::string& name, bool isAdmin);

/// One row of the player list. Only an administrator's rows are buttons: for anyone else a tap would do nothing.
struct PlayerEntryView {
    Ref<SceneObject> row;
    Ref<Button> button;  ///< Null in a row without a kick.
    Ref<Button> kick;    ///< It starts hidden; null in a row without one.
};

PlayerEntryView AddPlayerEntryView(SceneObject& list, const std::string& name, bool isAdmin, bool isSelf, bool canKick);

/// A panel at the right edge of the screen that leaves the room in view. Its object is active while it is open.
struct SidePanelView {
    Ref<SceneObject> screen;
    Ref<SceneObject> body;  ///< A column below the title.
};

SidePanelView AddSidePanel(SceneObject& owner, std::string_view titleKey, float width);
