/*
 * Turns the chat tier into a flag in the preferences, where any number but 1 reads as false, and
 * saves and announces it only when it changes.
 */
#include "cosmetics/stores/ChildDirectedAds.h"

#include "platform/Preferences.h"

bool ChildDirectedAds::IsChild() {
    return Preferences::Current().GetInt(PreferenceKey) == 1;
}

void ChildDirectedAds::RememberChatTier(ChatTier tier) {
    const bool isChild = tier == ChatTier::Canned;
    if (isChild == IsChild()) return;
    Preferences::Current().SetInt(PreferenceKey, isChild);
    Preferences::Current().Save();
    flagSet.Raise(isChild);
}
