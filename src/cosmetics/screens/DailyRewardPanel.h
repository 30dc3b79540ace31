#pragma once

#include <climits>
#include <functional>
#include <string>

#include "backend/BackendClient.h"
#include "engine/objects/Component.h"

class Button;
class Label;
class RectTransform;

/// The daily coins, as the server reports them: the amount and a countdown to it, or, once it is due, a wobbling
/// badge that claims it. It slides in from the right with the first answer, and counts on real time.
class DailyRewardPanel final : public Component {
public:
    static constexpr float PANEL_RIGHT_MARGIN = 50;
    static constexpr int NoAnswerYet = INT_MIN;

    struct View {
        RectTransform* panel;  ///< Anchored to the right edge of its parent; its object carries the button.
        Button* button;
        Label* dailyRewardText;
        SceneObject* claimButton;  ///< The badge.
        Label* claimText;
    };

    /// `showShopNotifications` passes the count of new offers on to the shop's badge.
    DailyRewardPanel(BackendClient& backend, std::function<void(int)> showShopNotifications, View view);

    float animationDuration = 0.5f;

    void ClaimDailyReward();
    void UpdateTranslationRewardReady(std::string translatedText);
    void UpdateTranslationClaim(std::string translatedText);

    int SecondsRemaining() const { return currentSecondsRemaining; }
    bool IsDue() const { return isReadyAnimationActive; }

    /// Hours, minutes and seconds of two digits each. The hours are all of them, so that a full day reads 24:00:00.
    static std::string FormatCountdown(int seconds);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateDailyRewardPanel(const DTOs::RewardResponse& response);
    /// Back to the look of a start without an answer.
    void ForgetDailyReward();
    void OnDailyRewardReady();
    void OnDailyRewardGrant();
    void StopDailyRewardReadyAnimation();
    void UpdateDailyRewardText();
    void UpdateClaimText();
    void RestoreClaimVisuals();
    float PanelTargetX() const;

    BackendClient& backend;
    std::function<void(int)> showShopNotifications;
    View view;
    std::string dailyRewardReadyTranslation;
    std::string claimTranslation;
    int dailyRewardMoney = 0;
    int currentSecondsRemaining = NoAnswerYet;
    Vector3 claimButtonInitialScale{1};
    Vector2 claimButtonInitialPosition{0};  ///< Anchored, as the layout shifts it.
    Vector3 claimTextInitialScale{1};
    Vector2 claimTextInitialPosition{0};
    bool claimVisualStateCached = false;
    bool isReadyAnimationActive = false;
    float updateTimer = 0;

    RectTransform& BadgeRect() const;
    RectTransform& ClaimTextRect() const;
};
