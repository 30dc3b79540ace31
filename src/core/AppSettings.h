#pragma once

#include "core/json/ContentNode.h"

/// The addresses, keys and identifiers of assets/settings.json, read once.
inline const ContentNode& AppSettings() {
    static const ContentNode settings = ContentNode::Load("settings.json");
    return settings;
}
