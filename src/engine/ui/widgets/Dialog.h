#pragma once

#include <string_view>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Widget.h"

/// A panel in the middle of a dimmed screen. It pops in and out, and its object is active only while it shows.
class Dialog final : public Component {
public:
    Dialog(CanvasGroup& group, SceneObject& panel) : group(group), panel(panel) {}

    /// Raised when it begins to close, for whatever reason.
    Event<> closed;

    /// Whether Escape and a tap beside the panel close it.
    bool isDismissible = true;

    /// The column that takes the content.
    SceneObject& Body() const { return panel; }

    bool IsOpen() const { return open; }
    void Open();
    void Close();

private:
    CanvasGroup& group;
    SceneObject& panel;
    bool open = false;
};

/// A closed dialog on a canvas of its own, which lives with the owner. An empty key gives it no title.
Widget<Dialog> AddDialog(SceneObject& owner, std::string_view titleKey, float width = 920, int sortOrder = 1000);
