#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiRect.h"

class Control;

/// A text or a control as the player sees it.
struct VisibleWidget {
    std::string name;
    std::string text;            ///< Of a control: the first text in it.
    Control* control = nullptr;  ///< Null for a text. Valid for this frame.
    UiRect rect;                 ///< The part that shows, in pixels.
    bool isCutShort = false;     ///< The text ends in an ellipsis.
};

/// Reads the screen, for the driver and for tests.
namespace VisibleWidgets {

/// Back to front. Icons are not texts.
std::vector<VisibleWidget> List();

/// A point at which a finger presses the control with that text or name. Throws `std::runtime_error` when there is
/// none or when it is covered.
Vector2 PointToTap(std::string_view label);

}  // namespace VisibleWidgets
