#pragma once

#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Widget.h"

// The themed widgets that only show something.

/// A canvas at the top of the current scene.
Widget<Canvas> AddCanvas(std::string name, int sortOrder = 0);
/// A canvas that is active and destroyed with the owner.
Widget<Canvas> AddCanvas(SceneObject& owner, std::string name, int sortOrder = 0);

/// An empty widget that can be faded with all that is added to it.
Widget<CanvasGroup> AddGroup(SceneObject& parent, std::string name = "Group");

Widget<> AddRow(SceneObject& parent, float spacing = Theme::Current().spacing, Align across = Align::Center);
Widget<> AddColumn(SceneObject& parent, float spacing = Theme::Current().spacing, Align across = Align::Stretch);
Widget<GridLayout> AddGrid(SceneObject& parent, const GridMetrics& metrics);
/// Pushes what follows to the far end of a row or column.
Widget<> AddSpacer(SceneObject& parent);
/// A hairline across a column.
Widget<UiImage> AddDivider(SceneObject& parent);

Widget<UiImage> AddImage(SceneObject& parent, const Color& color = Color::White(), float cornerRadius = 0);
/// A raised, padded column that stops touches.
Widget<UiImage> AddPanel(SceneObject& parent);
/// A smaller one, for the items of a list.
Widget<UiImage> AddCard(SceneObject& parent);

/// The key may be empty for a label whose text is set later.
Widget<Label> AddLabel(SceneObject& parent, std::string_view key = {}, TextRole role = TextRole::Body);
/// The name is one of the Material Icons font, such as "arrow_back".
Widget<Label> AddIcon(SceneObject& parent, std::string_view name, float size = Theme::Current().iconSize);

/// A small pill with an icon or a text or both.
struct Chip {
    Widget<UiImage> pill;
    Widget<Label> label;
};
Chip AddChip(SceneObject& parent, std::string_view icon, std::string_view key = {},
             const Color& fill = Theme::Current().glass);

/// A count on the parent's top right corner. It starts hidden.
Chip AddBadge(SceneObject& parent);

/// A ring that turns once a second.
Widget<UiImage> AddSpinner(SceneObject& parent, float size = Theme::Current().controlHeight);

/// Says in the middle of the parent why a list is empty.
Widget<> AddEmptyState(SceneObject& parent, std::string_view icon, std::string_view titleKey,
                       std::string_view hintKey = {});
