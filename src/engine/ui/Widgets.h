#pragma once

// All themed widgets, for the layout function of a screen. `Widget` shows how they go together.

#include "engine/ui/widgets/Basics.h"
#include "engine/ui/widgets/Buttons.h"
#include "engine/ui/widgets/Dialog.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Fields.h"
#include "engine/ui/widgets/Scrolling.h"
#include "engine/ui/widgets/Tabs.h"
