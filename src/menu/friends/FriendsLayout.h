#pragma once

#include "menu/MenuView.h"
#include "menu/friends/FriendsScreenController.h"

namespace Kestrin::Friends {

/// The screen starts hidden.
FriendsView LayOutFriendsScreen(SceneObject& canvas, ConnectionObjects& connection);

BadgeView AddRequestBadge(SceneObject& button);

}  // namespace Kestrin::Friends
