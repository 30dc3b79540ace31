#pragma once

#include "core/Event.h"
#include "online/protocol/ChatAccess.h"

/// Whether advertising must suit a child. The chat's age gate knows, and the device remembers.
struct ChildDirectedAds {
    static constexpr std::string_view PreferenceKey = "ads-child-directed";

    /// The ad service's flag is to take this value.
    static inline Event<bool> flagSet;

    static bool IsChild();
    static void RememberChatTier(ChatTier tier);
    static void ApplyBeforeInit() { flagSet.Raise(IsChild()); }
};
