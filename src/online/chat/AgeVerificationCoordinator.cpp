/*
 * Finds out which chat tier the player may use and reports whether there is one. ResolveAsync
 * tries its sources in turn: the session, the backend's answer, the platform's age signal and at
 * last a date of birth that the player enters. A tier from the backend passes through
 * TryApplyTier, which stores it in the session, so that later calls end at the first step.
 */
#include "online/chat/AgeVerificationCoordinator.h"

#include "backend/feedback/LoadingOverlay.h"
#include "core/AppSettings.h"
#include "core/ScopeExit.h"
#include "cosmetics/stores/ChildDirectedAds.h"
#include "engine/objects/Wait.h"
#include "storage/SessionStateSO.h"

namespace Velmora::AgeVerification {
namespace {

constexpr double NativeRequestTimeoutSeconds = 120;

Routine CancelAfterTimeout(CancellationSource request) {
    co_await Wait::RealSeconds(NativeRequestTimeoutSeconds);
    request.Cancel();
}

}  // namespace

Task<bool> AgeVerificationCoordinator::EnsureChatAccessAsync() {
    // Callers that come while a check runs share its result, so there is one prompt; after it has
    // ended, a new call checks again.
    if (!resolvingTask.IsRunning()) resolvingTask = ResolveAsync();
    return resolvingTask;
}

Task<bool> AgeVerificationCoordinator::ResolveAsync() {
    if (with.session.ResolvedChatTier()) co_return true;
    LoadingHandle overlay = LoadingOverlay::Scope(LoadingMode::Hard);
    const std::optional<ChatAccessResponse> access = co_await with.client.GetChatAccessAsync();
    // The coordinator may have been destroyed during the wait, so its members are not touched
    // before this test.
    if (!access || !Exists()) co_return false;
    if (!access->requiresNativeRefresh && TryApplyTier(access)) co_return true;

    const NativeAgeSignalResult signal = co_await RequestNativeSignal();
    if (!Exists()) co_return false;
    if (signal.Status == NativeAgeSignalStatus::Shared) {
        co_return TryApplyTier(co_await with.client.SubmitNativeAgeSignalAsync(signal));
    }
    if (signal.Status == NativeAgeSignalStatus::VerificationRequired) {
        with.openUrl(AppSettings()["accountBirthdayUrl"].As<std::string>());
        co_return false;
    }

    // The overlay must go before the prompt, which needs the player's input; another covers the
    // submission.
    overlay.Dispose();
    const std::optional<BirthDate> birth = co_await with.prompt.ShowAsync();
    if (!birth) co_return false;
    const LoadingHandle submitting = LoadingOverlay::Scope(LoadingMode::Hard);
    co_return TryApplyTier(co_await with.client.SubmitChatDobAsync(birth->month, birth->year));
}

/// The platform is asked once. Whatever goes wrong with it leads on to the date of birth.
Task<NativeAgeSignalResult> AgeVerificationCoordinator::RequestNativeSignal() {
    const NativeAgeSignalResult unsupported{NativeAgeSignalStatus::Unsupported};
    // Set before the request, so a time-out or an error also counts as asked, and a later check
    // goes on to the date of birth.
    if (std::exchange(nativeCheckedThisSession, true)) co_return unsupported;
    const CancellationSource request;
    const ScopeExit stopTimeout([timeout = StartRoutine(CancelAfterTimeout(request))] { timeout.Stop(); });
    try {
        co_return co_await with.ageService->RequestAsync(request.Token());
    } catch (const OperationCancelled&) {
        Log::Warning("Native age signal request timed out.");
    } catch (const std::exception& error) {
        Log::Warning("Native age signal unavailable: {}", error.what());
    }
    co_return unsupported;
}

bool AgeVerificationCoordinator::TryApplyTier(const std::optional<ChatAccessResponse>& access) {
    // No answer and no tier both become -1, which the range check refuses as long as Canned is
    // above it.
    const auto tier = static_cast<ChatTier>(access ? access->chatTier.value_or(-1) : -1);
    if (tier < ChatTier::Canned || tier > ChatTier::Open) return false;
    with.session.SetChatTier(tier);
    ChildDirectedAds::RememberChatTier(tier);
    return true;
}

}  // namespace Velmora::AgeVerification
