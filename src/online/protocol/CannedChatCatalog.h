#pragma once

#include <span>
#include <string_view>

#include "online/protocol/ChatAccess.h"

namespace VelmoraShared::ChatAccess {

enum class CannedEntryType { Emoji, PresetPhrase };

struct CannedChatDefinition {
    CannedEntryType EntryType = CannedEntryType::Emoji;
    /// What travels: the emoji itself, or a key that each receiver turns into a phrase of its own language.
    std::string_view KeyOrEmoji;
    ChatTier RequiredTier = ChatTier::Canned;
};

/// All that a player of the tier `Canned` may send and see. Texts are compared exactly.
namespace CannedChatCatalog {

/// In the order of the picker.
std::span<const CannedChatDefinition> Entries();

bool IsApprovedCannedMessage(std::string_view textOrKey);
bool IsTranslationKey(std::string_view textOrKey);
bool IsEmoji(std::string_view textOrKey);

}  // namespace CannedChatCatalog

}  // namespace VelmoraShared::ChatAccess

namespace Velmora::Domain::ChatVisibility {

bool IsVisibleTo(ChatTier viewerTier, std::string_view message);

}  // namespace Velmora::Domain::ChatVisibility

namespace CannedChatCatalog = VelmoraShared::ChatAccess::CannedChatCatalog;
namespace ChatVisibility = Velmora::Domain::ChatVisibility;
