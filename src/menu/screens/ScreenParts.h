#pragma once

#include "menu/MenuView.h"
#include "menu/cells/CellLayouts.h"

// What the menu's screens have in common.

/// A hidden screen: a sheet whose column begins with the way back and the title.
struct ScreenFrame {
    Widget<UiImage> sheet;
    Widget<> header;
    Widget<Button> backButton;
    Widget<Label> title;

    ScreenFrame(SceneObject& canvas, std::string name, std::string_view titleKey);
};

/// Around a bar above a list. The list brings the room between the two.
Insets BarPadding();

/// Named "Back"; Escape clicks it too.
Widget<Button> AddBackButton(SceneObject& parent);

/// What an empty list says.
struct EmptyMessage {
    std::string_view icon;
    std::string_view titleKey;
    std::string_view hintKey;
};

/// Fills the page with a list. Given `connection`, an empty list blames the connection until the account is online,
/// and whenever the server did not answer.
ListView LayOutList(SceneObject& page, const CellLayout& cells, const EmptyMessage& empty,
                    ConnectionObjects* connection = nullptr);

/// Hides the widget until the account is online.
void ShowOnlyOnline(SceneObject& widget, ConnectionObjects& connection);
