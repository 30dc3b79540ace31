#pragma once

#include <string_view>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/widgets/Widget.h"

// The themed controls that hold a value. They stretch across a column; in a row they need a width or `Flex`.

/// A row with the text and a switch; a tap anywhere on it counts. Named after its key.
Widget<Toggle> AddToggle(SceneObject& parent, std::string_view key);

Widget<Slider> AddSlider(SceneObject& parent, const SliderRange& range = {});

/// `maxLength` is in UTF-16 units, 0 for no limit.
Widget<TextField> AddTextField(SceneObject& parent, std::string_view placeholderKey, int maxLength = 0,
                               std::string_view icon = {});

/// A row that begins with a caption, for a control to be added to with `Flex`.
Widget<> AddFieldRow(SceneObject& parent, std::string_view key, float captionWidth = 280);
