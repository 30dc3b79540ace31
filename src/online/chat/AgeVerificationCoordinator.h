#pragma once

#include "backend/IChatAccessClient.h"
#include "online/chat/NeutralDobPrompt.h"

class SessionStateSO;

namespace Velmora::AgeVerification {

/// What the device's platform knows of the player's age.
class IAgeVerificationService {
public:
    virtual ~IAgeVerificationService() = default;
    virtual Task<NativeAgeSignalResult> RequestAsync(CancellationToken cancellation) = 0;
};

/// A desktop has no such service.
class UnsupportedAgeVerificationService final : public IAgeVerificationService {
    Task<NativeAgeSignalResult> RequestAsync(CancellationToken) override {
        co_return {NativeAgeSignalStatus::Unsupported};
    }
};

/// Finds out how freely the player may chat. The backend decides; when it does not know yet, it is given the
/// platform's age signal or else a date of birth. The answer holds for the rest of the run.
class AgeVerificationCoordinator final : public Component {
public:
    struct Collaborators {
        SessionStateSO& session;
        IChatAccessClient& client;
        IChatDobPrompt& prompt;
        std::shared_ptr<IAgeVerificationService> ageService = std::make_shared<UnsupportedAgeVerificationService>();
        std::function<void(std::string_view)> openUrl;
    };

    explicit AgeVerificationCoordinator(Collaborators collaborators) : with(std::move(collaborators)) {}

    /// Whether the session now has a tier. Calls during a resolution share it.
    Task<bool> EnsureChatAccessAsync();

private:
    Task<bool> ResolveAsync();
    Task<NativeAgeSignalResult> RequestNativeSignal();
    bool TryApplyTier(const std::optional<ChatAccessResponse>& access);

    Collaborators with;
    Task<bool> resolvingTask;
    bool nativeCheckedThisSession = false;
};

}  // namespace Velmora::AgeVerification
