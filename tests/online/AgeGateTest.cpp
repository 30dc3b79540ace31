/*
 * Checks in which order the gate to the chat asks the backend, the platform and the player for an
 * age, and which chat tier comes of it. One scripted object plays all the collaborators and writes
 * each question into a single string, so that a row of the table can compare the whole
 * conversation at once. Each row taps twice, which shows what the gate remembers and what it asks
 * again.
 */
#include <gmock/gmock.h>

#include "cosmetics/stores/ChildDirectedAds.h"
#include "online/chat/AgeVerificationCoordinator.h"
#include "support/LocalGame.h"

using namespace Velmora::AgeVerification;

namespace {

using Answer = std::optional<ChatAccessResponse>;

Answer WithTier(std::optional<int> tier, bool requiresNativeRefresh = false) {
    ChatAccessResponse access;
    access.chatTier = tier;
    access.requiresNativeRefresh = requiresNativeRefresh;
    return access;
}

/// The backend, the platform and the player, who answer as they are told and note what they were asked.
struct Script : IChatAccessClient, IChatDobPrompt, IAgeVerificationService, Lifetime {
    Access GetChatAccessAsync() override { co_return Asked("access", known); }
    Access SubmitNativeAgeSignalAsync(NativeAgeSignalResult) override { co_return Asked("signal", WithTier(1)); }
    Access SubmitChatDobAsync(int month, int year) override {
        co_return Asked(fmt::format("{}/{}", month, year), WithTier(0));
    }
    Task<std::optional<BirthDate>> ShowAsync() override { co_return Asked("prompt", birth); }

    Task<NativeAgeSignalResult> RequestAsync(CancellationToken cancellation) override {
        // The script is passed to the coroutine as a parameter, which lives in the coroutine's
        // frame. A capture would live in the temporary lambda, which is gone once this statement
        // ends.
        if (platform)
            return [](Script& self) -> Task<NativeAgeSignalResult> {
                co_return {self.Asked("platform", *self.platform)};
            }(*this);
        // Nothing but cancellation completes this task, so the gate goes on only if it gives up by
        // itself. No question is noted, which is why the last row of the table lacks "platform".
        const CompletionSource<NativeAgeSignalResult> silence;
        cancellation.Register(*this, [silence] { silence.TrySetCancelled(); });
        return silence.GetTask();
    }

    template <class T>
    T Asked(const std::string& question, T answer) {
        questions += question + " ";
        return answer;
    }

    Answer known;
    std::optional<NativeAgeSignalStatus> platform;  ///< Empty for one that never answers.
    std::optional<BirthDate> birth;
    std::string questions;
};

TEST(AgeGate, AsksTheBackendThenThePlatformThenThePlayer) {
    using enum NativeAgeSignalStatus;
    // A known tier is asked for once over both taps, while a missing answer is asked for again.
    // Tier 7 is taken as no tier: the platform is Unsupported, the player gives 5/2020, and the
    // script's tier 0 comes out as Canned. Where the player gives no date, the second tap asks the
    // backend and the player again, but not the platform.
    const struct {
        Answer known;
        std::optional<NativeAgeSignalStatus> platform;
        std::optional<BirthDate> birth;
        const char* questions;  ///< Over two taps.
        std::optional<ChatTier> tier;
    } cases[] = {
        {WithTier(2), Shared, {}, "access ", ChatTier::Open},
        {std::nullopt, Shared, {}, "access access ", {}},
        {WithTier(2, true), Shared, {}, "access platform signal ", ChatTier::Filtered},
        {WithTier(7), Unsupported, BirthDate{5, 2020}, "access platform prompt 5/2020 ", ChatTier::Canned},
        {WithTier({}), Unsupported, {}, "access platform prompt access prompt ", {}},
        {WithTier({}), VerificationRequired, {}, "access platform page access prompt ", {}},
        {WithTier({}), {}, BirthDate{5, 2020}, "access prompt 5/2020 ", ChatTier::Canned},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.questions);
        // Made before the game, and so destroyed after it: the gate holds plain references to the
        // script.
        const auto script = std::make_shared<Script>();
        std::tie(script->known, script->platform, script->birth) = std::tie(test.known, test.platform, test.birth);
        LocalGame game;
        SessionStateSO& session = game->Stores().session;
        auto& gate =
            SceneObject::Create("Gate").Add<AgeVerificationCoordinator>(AgeVerificationCoordinator::Collaborators{
                session, *script, *script, script, [&](std::string_view) { script->Asked("page", 0); }});

        for (int tap = 0; tap < 2; ++tap) {
            const Task<bool> granted = gate.EnsureChatAccessAsync();
            // The limit has to cover the row with the silent platform, where the gate must first
            // give up waiting.
            ASSERT_TRUE(game.StepUntil([&] { return granted.IsDone(); }, 130));
            EXPECT_EQ(granted.Result(), test.tier.has_value());
        }
        EXPECT_EQ(script->questions, test.questions);
        EXPECT_EQ(session.ResolvedChatTier(), test.tier);
        // A tier that was not resolved compares unequal to Canned, so those rows expect no child.
        EXPECT_EQ(ChildDirectedAds::IsChild(), test.tier == ChatTier::Canned);
    }
}

}  // namespace
