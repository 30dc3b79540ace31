/*
 * Turns the backend's answers into a panel that is in one of three states, all read from
 * currentSecondsRemaining: no answer yet, counting down, or due. Each answer enters through
 * UpdateDailyRewardPanel, which stores amount and time, then starts or stops the wobbling badge
 * and rewrites the text. Between answers Update counts the seconds down locally and asks the
 * backend again at zero, so the panel never declares a reward due by itself. A click merely sends
 * a request; the celebration plays when an answer comes back with the grant. Start has to store
 * the badge's resting look before any animation runs, since every animation is measured from it.
 */
#include "cosmetics/screens/DailyRewardPanel.h"

#include <cmath>

#include "engine/objects/Application.h"
#include "engine/objects/Time.h"
#include "engine/objects/Tween.h"
#include "engine/text/Localization.h"
#include "engine/ui/Widgets.h"
#include "gymnast/AudioManager.h"

namespace {

/// Moves the anchored x of a widget.
void MoveX(RectTransform& rect, float to, float seconds, TweenOptions options) {
    // The tween starts from wherever the widget is at this moment and belongs to the widget's
    // object, so Tween::Cancel on that object stops it together with any scaling there. Callers
    // that want a fixed starting point must set the position first.
    Tween::Value(
        rect.Object(), rect.anchoredPosition.x, to, seconds, [&rect](float x) { rect.anchoredPosition.x = x; },
        std::move(options));
}

/// Moves the anchored y of a widget.
void MoveY(RectTransform& rect, float to, float seconds, TweenOptions options) {
    Tween::Value(
        rect.Object(), rect.anchoredPosition.y, to, seconds, [&rect](float y) { rect.anchoredPosition.y = y; },
        std::move(options));
}

}  // namespace

DailyRewardPanel::DailyRewardPanel(BackendClient& backend, std::function<void(int)> showShopNotifications, View view)
    : backend(backend),
      showShopNotifications(std::move(showShopNotifications)),
      view(view),
      dailyRewardReadyTranslation(Localization::Text("reward.ready")),
      claimTranslation(Localization::Text("reward.claim")) {}

std::string DailyRewardPanel::FormatCountdown(int seconds) {
    // Negative time counts as zero. The hours are not wrapped, unlike the minutes: 3725 seconds
    // give 01:02:05.
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void DailyRewardPanel::Start() {
    // These are the values that RestoreClaimVisuals returns to. They are taken once, before
    // anything moves or scales the badge; a later reading could catch it halfway through an
    // animation and make that its resting look.
    if (!claimVisualStateCached) {
        claimButtonInitialScale = view.claimButton->LocalScale();
        claimButtonInitialPosition = BadgeRect().anchoredPosition;
        claimTextInitialScale = view.claimText->Object().LocalScale();
        claimTextInitialPosition = ClaimTextRect().anchoredPosition;
        claimVisualStateCached = true;
    }
    view.claimButton->SetActive(false);
    view.button->SetInteractable(false);
    view.button->clicked.Subscribe(*this, [this] { ClaimDailyReward(); });
    backend.OnDailyRewardReceived.Subscribe(
        *this, [this](const DTOs::RewardResponse& response) { UpdateDailyRewardPanel(response); });
    backend.OnAccountForgotten.Subscribe(*this, [this] { ForgetDailyReward(); });
    // The menu applies the player's language after the panel is made, and before this.
    const auto translate = [this] {
        UpdateTranslationRewardReady(Localization::Text("reward.ready"));
        UpdateTranslationClaim(Localization::Text("reward.claim"));
    };
    translate();
    Localization::LanguageChanged().Subscribe(*this, translate);
    Application::Current().pauseChanged.Subscribe(*this, [this](bool paused) {
        // On return from a pause the local count may be behind, so the server is asked again.
        // Before the first answer there is nothing to correct, and the request at the end of Start
        // covers it.
        if (paused || currentSecondsRemaining == NoAnswerYet) return;
        updateTimer = 0;
        backend.FetchDailyReward(false);
    });
    UpdateDailyRewardText();
    backend.RequestDailyRewardStatus();
}

void DailyRewardPanel::OnDestroy() {
    // The subscribed callback captures this, so it must not outlive the panel.
    Localization::LanguageChanged().Unsubscribe(*this);
}

float DailyRewardPanel::PanelTargetX() const {
    return -PANEL_RIGHT_MARGIN;
}

void DailyRewardPanel::UpdateDailyRewardPanel(const DTOs::RewardResponse& response) {
    // The count and the grant are signals of one answer: the client's cache gives them up once they are shown.
    const DTOs::RewardResponse& answer = response;
    if (answer.ShopNotificationCount > 0 && showShopNotifications) {
        showShopNotifications(answer.ShopNotificationCount);
    }
    // Has to be tested before currentSecondsRemaining is overwritten below, as the old value is
    // what tells a first answer from a later one.
    if (currentSecondsRemaining == NoAnswerYet) {
        Tween::Cancel(view.panel->Object());
        MoveX(*view.panel, PanelTargetX(), animationDuration * 0.5f, {.ease = Ease::OutCubic, .realTime = true});
    }
    dailyRewardMoney = answer.NextRewardAmount;
    currentSecondsRemaining = answer.SecondsRemaining;
    if (answer.RewardGranted) {
        // Cleared before the grant plays. With the flag still set, an answer that grants the
        // reward and starts the next countdown would go on to StopDailyRewardReadyAnimation, which
        // cancels the celebration and hides the badge at once.
        isReadyAnimationActive = false;
        OnDailyRewardGrant();
    }
    backend.ConsumeDailyRewardSignals();
    if (currentSecondsRemaining <= 0) {
        // A repeated answer for a reward that is already due refreshes the amount and lets the
        // wobble run on instead of restarting it.
        if (isReadyAnimationActive) {
            UpdateClaimText();
        } else {
            OnDailyRewardReady();
        }
    } else if (isReadyAnimationActive) {
        StopDailyRewardReadyAnimation();
    }
    UpdateDailyRewardText();
}

void DailyRewardPanel::ForgetDailyReward() {
    StopDailyRewardReadyAnimation();
    currentSecondsRemaining = NoAnswerYet;
    UpdateDailyRewardText();
}

void DailyRewardPanel::Update() {
    // Covers the due state and NoAnswerYet alike, since INT_MIN is below zero too. It also stops a
    // new request in every frame once the count has reached zero.
    if (currentSecondsRemaining <= 0) return;
    updateTimer += Time::RealDelta();
    if (updateTimer < 1) return;
    // Takes off whole seconds and keeps the fraction for the next frame, so that slow frames lose
    // no time: 2.3 becomes two seconds off and 0.3 kept.
    const int whole = static_cast<int>(std::floor(updateTimer));
    updateTimer -= static_cast<float>(whole);
    currentSecondsRemaining -= whole;
    if (currentSecondsRemaining > 0) {
        UpdateDailyRewardText();
        return;
    }
    // A long frame can take the count below zero, so it is set to exactly zero. The wobble waits
    // for the answer to this request, which decides whether the reward is really due.
    currentSecondsRemaining = 0;
    backend.RequestDailyRewardStatus();
}

void DailyRewardPanel::RestoreClaimVisuals() {
    view.claimButton->SetLocalScale(claimButtonInitialScale);
    BadgeRect().anchoredPosition = claimButtonInitialPosition;
    view.claimText->Object().SetLocalScale(claimTextInitialScale);
    ClaimTextRect().anchoredPosition = claimTextInitialPosition;
}

void DailyRewardPanel::OnDailyRewardReady() {
    isReadyAnimationActive = true;
    view.button->SetInteractable(true);
    view.claimButton->SetActive(true);
    // The badge may still be shrunk or shifted by a grant animation, and the wobble below starts
    // from the current position.
    RestoreClaimVisuals();
    UpdateClaimText();
    SceneObject& panel = view.panel->Object();
    Tween::Cancel(panel);
    Tween::Cancel(*view.claimButton);
    // The ping-pong swings between its starting point and its target, so the panel must stand at
    // rest first: with a margin of 50 it moves between -50 and -42.
    view.panel->anchoredPosition.x = PanelTargetX();
    const TweenOptions wobble{.ease = Ease::InOutSine, .loop = TweenLoop::PingPong, .realTime = true};
    MoveX(*view.panel, PanelTargetX() + 8, 0.08f, wobble);
    MoveX(BadgeRect(), claimButtonInitialPosition.x + 5, 0.09f, wobble);
    Tween::Scale(*view.claimButton, claimButtonInitialScale * 1.08f, 0.35f, wobble);
}

void DailyRewardPanel::OnDailyRewardGrant() {
    view.button->SetInteractable(false);
    SceneObject& badge = *view.claimButton;
    SceneObject& label = view.claimText->Object();
    Tween::Cancel(view.panel->Object());
    Tween::Cancel(badge);
    Tween::Cancel(label);
    // The badge swells for 0.12 seconds and then shrinks to nothing in 0.22, while the label does
    // the same and rises by 28. At the end the badge is switched off before its look is restored,
    // so that it does not flash up at full size.
    Tween::Scale(badge, claimButtonInitialScale * 1.18f, 0.12f,
                 {.ease = Ease::OutBack, .realTime = true, .onComplete = [this, &badge] {
                      Tween::Scale(badge, Vector3(0), 0.22f,
                                   {.ease = Ease::InBack, .realTime = true, .onComplete = [this] {
                                        view.claimButton->SetActive(false);
                                        RestoreClaimVisuals();
                                    }});
                  }});
    Tween::Scale(label, claimTextInitialScale * 1.12f, 0.12f,
                 {.ease = Ease::OutBack, .realTime = true, .onComplete = [this, &label] {
                      Tween::Scale(label, Vector3(0), 0.22f, {.ease = Ease::InBack, .realTime = true});
                      MoveY(ClaimTextRect(), claimTextInitialPosition.y + 28, 0.22f,
                            {.ease = Ease::OutQuad, .realTime = true});
                  }});
    if (AudioManager::singleton) AudioManager::singleton->Play("Reward");
}

void DailyRewardPanel::StopDailyRewardReadyAnimation() {
    // Undoes all that OnDailyRewardReady set up. The panel and the badge are put back by hand,
    // because a cancelled wobble stops in mid-swing.
    isReadyAnimationActive = false;
    view.button->SetInteractable(false);
    Tween::Cancel(view.panel->Object());
    Tween::Cancel(*view.claimButton);
    view.panel->anchoredPosition.x = PanelTargetX();
    view.claimButton->SetActive(false);
    RestoreClaimVisuals();
}

void DailyRewardPanel::UpdateDailyRewardText() {
    // NoAnswerYet must be tested first: it is negative, and would otherwise read as a reward that
    // is ready.
    if (currentSecondsRemaining == NoAnswerYet) {
        view.dailyRewardText->SetText(Localization::Text("DailyReward"));
    } else if (currentSecondsRemaining <= 0) {
        view.dailyRewardText->SetText(dailyRewardReadyTranslation);
    } else {
        view.dailyRewardText->SetText(
            fmt::format("{}\n+{} §\n{}", Localization::Text("DailyReward"), dailyRewardMoney,
                        Localization::Text("DailyRewardIn", {FormatCountdown(currentSecondsRemaining)})));
    }
}

void DailyRewardPanel::UpdateClaimText() {
    // During a countdown dailyRewardMoney is already the next amount, while the label may still be
    // flying off with the one just granted.
    if (currentSecondsRemaining > 0) return;
    view.claimText->SetText(fmt::format("{} +{} §", claimTranslation, dailyRewardMoney));
}

void DailyRewardPanel::ClaimDailyReward() {
    // Does nothing to the panel itself. The result arrives as a normal answer, where RewardGranted
    // starts the celebration.
    if (currentSecondsRemaining == NoAnswerYet || currentSecondsRemaining > 0) return;
    backend.FetchDailyReward(true);
}

void DailyRewardPanel::UpdateTranslationRewardReady(std::string translatedText) {
    dailyRewardReadyTranslation = std::move(translatedText);
    UpdateDailyRewardText();
}

void DailyRewardPanel::UpdateTranslationClaim(std::string translatedText) {
    claimTranslation = std::move(translatedText);
    UpdateClaimText();
}

RectTransform& DailyRewardPanel::BadgeRect() const {
    return view.claimButton->GetOrAdd<RectTransform>();
}

RectTransform& DailyRewardPanel::ClaimTextRect() const {
    return view.claimText->Rect();
}
