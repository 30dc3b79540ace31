/*
 * Creates the button that shows a map's visibility, and gives it the text, icon and colour for
 * each state.
 */
#include "menu/cells/VisibilityButton.h"

#include "engine/ui/Widgets.h"

namespace {

struct VisibilityLook {
    std::string_view key;
    std::string_view icon;
    Color color;
};

VisibilityLook LookOf(MapVisibility visibility) {
    switch (visibility) {
        case MapVisibility::Public: return {"map.visibility.public", "public", {0.18f, 0.68f, 0.36f, 1}};
        case MapVisibility::Friends: return {"map.visibility.friends", "group", {0.2f, 0.55f, 0.95f, 1}};
        // Private shares the final return, which also covers a value outside the enum.
        case MapVisibility::Private: break;
    }
    return {"map.visibility.private", "lock", {0.35f, 0.35f, 0.35f, 1}};
}

}  // namespace

Widget<Button> AddVisibilityButton(SceneObject& parent) {
    return AddButton(parent, {}, ButtonStyle::Glass, "lock").Named("Visibility");
}

// Needs a button with label, icon and face. Setting all three each time leaves nothing of the
// previous state.
void ShowVisibility(Button& button, MapVisibility visibility) {
    const VisibilityLook look = LookOf(visibility);
    button.label->SetKey(look.key);
    button.icon->SetText(look.icon);
    button.face->color = look.color;
}
