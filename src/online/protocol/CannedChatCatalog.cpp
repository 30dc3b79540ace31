/*
 * Holds the fixed list of emoji and phrase keys and answers questions about it by exact lookup.
 * The public checks go through `TypeOf`, so sending, display and filtering agree on what counts as
 * canned. The visibility rule for chat messages rests on the same lookup.
 */
#include "online/protocol/CannedChatCatalog.h"

#include <array>

#include "core/Lookup.h"

using VelmoraShared::ChatAccess::CannedChatDefinition;
using VelmoraShared::ChatAccess::CannedEntryType;

namespace {

using enum CannedEntryType;

// Entries without a third value require the tier `Canned`. The phrase keys serve both as message
// text and as localization keys, so renaming one affects both.
constexpr auto Catalog = std::to_array<CannedChatDefinition>({
    {Emoji, "👋"},
    {Emoji, "🔥"},
    {Emoji, "👏"},
    {Emoji, "👍"},
    {Emoji, "🏆"},
    {Emoji, "🚀"},
    {Emoji, "🎉"},
    {Emoji, "😎"},
    {Emoji, "💪"},
    {Emoji, "😂"},
    {Emoji, "💯"},
    {PresetPhrase, "chat_quick_hello"},
    {PresetPhrase, "chat_quick_gg"},
    {PresetPhrase, "chat_quick_nice_try"},
    {PresetPhrase, "chat_quick_again"},
    {PresetPhrase, "chat_quick_watch_this"},
    {PresetPhrase, "chat_quick_wow"},
    {PresetPhrase, "chat_quick_good_luck"},
    {PresetPhrase, "chat_quick_thanks"},
});

std::optional<CannedEntryType> TypeOf(std::string_view textOrKey) {
    const CannedChatDefinition* entry = FindBy(Catalog, &CannedChatDefinition::KeyOrEmoji, textOrKey);
    return entry ? std::optional(entry->EntryType) : std::nullopt;
}

}  // namespace

std::span<const CannedChatDefinition> CannedChatCatalog::Entries() {
    return Catalog;
}

bool CannedChatCatalog::IsApprovedCannedMessage(std::string_view textOrKey) {
    return TypeOf(textOrKey).has_value();
}

bool CannedChatCatalog::IsTranslationKey(std::string_view textOrKey) {
    // For an unknown text the optional is empty and compares unequal to any type, so the answer is
    // false.
    return TypeOf(textOrKey) == PresetPhrase;
}

bool CannedChatCatalog::IsEmoji(std::string_view textOrKey) {
    return TypeOf(textOrKey) == Emoji;
}

bool ChatVisibility::IsVisibleTo(ChatTier viewerTier, std::string_view message) {
    // A viewer of the tier `Canned` sees "chat_quick_gg" but not a typed "gg"; other tiers see
    // both.
    return viewerTier != ChatTier::Canned || CannedChatCatalog::IsApprovedCannedMessage(message);
}
