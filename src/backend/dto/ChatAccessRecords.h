/*
 * Records for a player's chat tier: one answer, and two bodies that submit a birth month and year
 * or an age signal from the platform. The answer reuses the enums of the signal, so it can say
 * which source and status it rests on.
 */
#pragma once

#include <optional>
#include <string>

#include "core/json/RecordFields.h"
#include "online/protocol/ChatAccess.h"

// The bodies and the answer of the chat-access endpoints.
namespace VelmoraShared::ChatAccess {

enum class ChatVerificationSource { ManualDob = 1, Apple = 2, GooglePlay = 3 };
enum class NativeAgeSignalStatus { Shared = 1, NotShared = 2, VerificationRequired = 3, Unsupported = 4 };

struct ChatAccessResponse {
    std::optional<ChatAccess::ChatTier> ChatTier;  ///< Absent until the player's age is known.
    std::optional<ChatVerificationSource> VerificationSource;
    bool RequiresNativeRefresh = false;
    bool ManualDobLocked = false;
    std::optional<NativeAgeSignalStatus> NativeSignalStatus;
    RECORD_FIELDS(ChatTier, VerificationSource, RequiresNativeRefresh, ManualDobLocked, NativeSignalStatus)
};

// There is no day, and the defaults of 0 are no calendar date, so both members have to be set.
struct SubmitChatDobRequest {
    int BirthMonth = 0;
    int BirthYear = 0;
    RECORD_FIELDS(BirthMonth, BirthYear)
};

struct SubmitNativeAgeSignalRequest {
    // A default-made request claims an age shared by Google Play, so a sender in another case must
    // set both Provider and Status.
    ChatVerificationSource Provider = ChatVerificationSource::GooglePlay;
    NativeAgeSignalStatus Status = NativeAgeSignalStatus::Shared;
    // Each bound can be absent on its own: 18 without an upper bound differs from 18 to 18.
    std::optional<int> LowerBound;  ///< Years of age.
    std::optional<int> UpperBound;
    std::optional<std::string> DeclarationMethod;
    RECORD_FIELDS(Provider, Status, LowerBound, UpperBound, DeclarationMethod)
};

}  // namespace VelmoraShared::ChatAccess
