#pragma once

#include <optional>
#include <string>

#include "core/tasks/Task.h"

namespace Velmora::AgeVerification {

enum class NativeAgeSignalStatus { Shared, NotShared, VerificationRequired, Unsupported, Cancelled, Error };
enum class NativeAgeSignalSource { Apple, GooglePlay };

/// What the device's platform says about the player's age.
struct NativeAgeSignalResult {
    NativeAgeSignalStatus Status = NativeAgeSignalStatus::Shared;
    NativeAgeSignalSource Source = NativeAgeSignalSource::Apple;
    std::optional<int> LowerBound;
    std::optional<int> UpperBound;
    std::optional<std::string> DeclarationMethod;
};

struct ChatAccessResponse {
    std::optional<int> chatTier;  ///< A `ChatTier`, if the server's number is one.
    std::string verificationSource;
    bool requiresNativeRefresh = false;
    bool manualDobLocked = false;
};

/// The age gate's view of the backend. A call that fails, or is made while signed out, gives nothing.
class IChatAccessClient {
public:
    using Access = Task<std::optional<ChatAccessResponse>>;

    virtual ~IChatAccessClient() = default;

    virtual Access GetChatAccessAsync() = 0;
    virtual Access SubmitChatDobAsync(int birthMonth, int birthYear) = 0;
    virtual Access SubmitNativeAgeSignalAsync(NativeAgeSignalResult signal) = 0;
};

}  // namespace Velmora::AgeVerification

using Velmora::AgeVerification::IChatAccessClient;
using Velmora::AgeVerification::NativeAgeSignalResult;
