#pragma once

#include <memory>

#include "scene/hud/GameHud.h"
#include "scene/level/TutorialVariant.h"
#include "scene/tutorial/ITutorialVariant.h"

class Spawner;
struct PlayerStores;

/// Runs the session's lesson. First its demonstration loops; a tap starts the challenge, which the lesson's rule
/// watches; passing it brings in the Next button. Each lesson has a freshly loaded scene.
class TutorialFlow {
public:
    TutorialFlow(Spawner& spawner, const TutorialView& view);

    /// Makes it the session's lesson and loads its map and the game scene.
    static void LoadTutorial(PlayerStores& stores, TutorialVariant variant);

    bool IsTutorial() const { return Mode() != TutorialVariant::None; }
    /// Null outside lessons.
    const ITutorialVariant* CurrentTutorialVariant() const { return currentTutorialVariant.get(); }
    bool IsWatchingReplay() const { return isWatchingReplay; }
    bool IsChallengeCompleted() const { return isChallengeCompleted; }

    /// Shows the demonstration, or goes straight to the challenge when there is none.
    void Begin();
    /// The run restarts, and the lesson has to be passed anew.
    void ResetChallenge();
    void ApplyTutorialCameraView() const;

    void UpdateTutorialReplayTap();
    void UpdateTutorialProgress();

private:
    TutorialVariant Mode() const;
    void TryChallenge();
    void OnNextTutorialButtonPressed();
    void OnPreviousTutorialButtonPressed();
    void UpdateTutorialProgressBar() const;
    void ResetNextButtonPosition() const;
    void AnimateNextButton() const;

    Spawner& spawner;
    TutorialView view;
    Vector2 nextButtonRestingPosition;
    std::unique_ptr<ITutorialVariant> currentTutorialVariant;
    bool isWatchingReplay = false;
    bool isChallengeCompleted = false;
};
