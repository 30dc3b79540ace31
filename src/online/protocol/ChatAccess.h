#pragma once

#include <cstdint>

namespace VelmoraShared::ChatAccess {

/// How freely a player may chat, which the backend decides from the player's age.
enum class ChatTier { Canned, Filtered, Open };

/// Why the room did not relay a chat message.
enum class ChatFailureReason : uint8_t { RateLimited, InvalidCanned, ServiceUnavailable, DeliveryFailed };

}  // namespace VelmoraShared::ChatAccess

using VelmoraShared::ChatAccess::ChatFailureReason;
using VelmoraShared::ChatAccess::ChatTier;
