#pragma once

#include <string_view>

#include "engine/ui/widgets/Widget.h"

enum class ButtonStyle {
    Primary,    ///< The one thing to do on a screen, and whatever is selected.
    Secondary,  ///< On a panel or card.
    Raised,     ///< Over the 3D scene in the menu, or on a backdrop.
    Glass,      ///< Over the 3D scene in play.
    Plain,      ///< No background until it is pointed at.
    Danger,
};

/// Named after its key. The icon stands before the text.
Widget<Button> AddButton(SceneObject& parent, std::string_view key, ButtonStyle style = ButtonStyle::Secondary,
                         std::string_view icon = {});

/// A round button, named after its icon.
Widget<Button> AddIconButton(SceneObject& parent, std::string_view icon, ButtonStyle style = ButtonStyle::Secondary,
                             float size = Theme::Current().controlHeight);

/// Recolours a button that one of these functions has made.
void SetButtonStyle(Button& button, ButtonStyle style);
