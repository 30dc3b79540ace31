#pragma once

#include "backend/dto/MapRecords.h"
#include "engine/ui/widgets/Widget.h"

/// A button named "Visibility" that shows who may see a map or join a room.
Widget<Button> AddVisibilityButton(SceneObject& parent);

void ShowVisibility(Button& button, MapVisibility visibility);
