#pragma once

#include "core/Event.h"
#include "engine/objects/Component.h"

/// Gives a widget the Escape key. Of the handlers that are active and take touches, the one drawn last gets it, so
/// Escape closes what is open from the top down.
class BackHandler final : public Component {
public:
    Event<> pressed;
};
