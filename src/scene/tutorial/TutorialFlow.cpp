/*
 * Moves a lesson from demonstration to challenge to passed, a state kept in isWatchingReplay and
 * isChallengeCompleted. Begin sets up the panel and a new rule, TryChallenge leaves the
 * demonstration, and UpdateTutorialProgress asks the rule once per call until it agrees. The
 * session holds which lesson is on, so going to another one means storing it there and loading the
 * scene again. The flags have to be set before ResetNextButtonPosition, which reads them.
 */
#include "scene/tutorial/TutorialFlow.h"

#include "engine/input/Input.h"
#include "engine/objects/Screen.h"
#include "engine/objects/Tween.h"
#include "engine/objects/World.h"
#include "engine/ui/UiSystem.h"
#include "gymnast/AudioManager.h"
#include "gymnast/Hands.h"
#include "gymnast/replay/GymnastReplay.h"
#include "gymnast/replay/ReplayManager.h"
#include "scene/Spawner.h"
#include "scene/tutorial/TutorialVariantExtensions.h"

using namespace TutorialVariantExtensions;

namespace {

// The Next button pops up in the middle, flies to its place and pulses there.
constexpr float PopScale = 1.5f;
constexpr float PopSeconds = 0.35f;
constexpr float FlightDelay = PopSeconds + 0.2f;
constexpr float FlightSeconds = 0.45f;
constexpr float PulseScale = 1.15f;
constexpr float PulseSeconds = 0.6f;

}  // namespace

// Reads the Next button's resting place here, before any animation has moved it.
TutorialFlow::TutorialFlow(Spawner& spawner, const TutorialView& view)
    : spawner(spawner), view(view), nextButtonRestingPosition(view.next->Rect().anchoredPosition) {
    view.next->clicked.Subscribe(spawner, [this] { OnNextTutorialButtonPressed(); });
    view.previous->clicked.Subscribe(spawner, [this] { OnPreviousTutorialButtonPressed(); });
}

void TutorialFlow::LoadTutorial(PlayerStores& stores, TutorialVariant variant) {
    // Stored before the scene loads, since the new scene reads its lesson from the session.
    stores.session.SetIsTutorialMode(variant);
    // Makes a rule just to read its map. The variant must be a real lesson, since None yields
    // null.
    stores.level.LoadResourceMap(std::string(GetVariantImpl(variant)->MapName()));
    World::Current().LoadScene(SceneId::Game);
}

TutorialVariant TutorialFlow::Mode() const {
    return spawner.services.stores.session.IsTutorialMode();
}

void TutorialFlow::Begin() {
    spawner.buttons.KeepOnlyHomeButton();
    currentTutorialVariant = GetVariantImpl(Mode());
    if (!currentTutorialVariant) return;
    isWatchingReplay = true;
    isChallengeCompleted = false;

    const std::string name = TypeName(Mode());
    view.panel->SetActive(true);
    view.title->SetKey("lesson." + name + ".title");
    view.hint->SetKey("lesson." + name + ".hint");
    view.previous->Object().SetActive(Previous(Mode()) != TutorialVariant::None);
    view.previous->icon->SetText(TutorialView::PreviousLessonIcon);
    const bool isLast = Next(Mode()) == TutorialVariant::None;
    view.next->label->SetKey(isLast ? TutorialView::FinishKey : TutorialView::NextKey);
    view.next->icon->SetText(isLast ? TutorialView::FinishIcon : TutorialView::NextIcon);
    ResetNextButtonPosition();
    ApplyTutorialCameraView();

    auto& replay = *spawner.Gymnast()->Object().Get<GymnastReplay>();
    if (!replay.LoadReplay(spawner.services.stores.storage, name, spawner.places.SpawnBar())) TryChallenge();
}

void TutorialFlow::TryChallenge() {
    // Cleared before the restart, so that a ResetChallenge on the way finds the challenge running.
    isWatchingReplay = false;
    view.previous->Object().SetActive(true);
    view.previous->icon->SetText(TutorialView::WatchAgainIcon);
    // Leaving the replay restarts the run by itself.
    spawner.IsReplayShown() ? spawner.Replay()->UnPauseReplay() : spawner.Restart();
}

void TutorialFlow::ResetChallenge() {
    if (!currentTutorialVariant) return;
    isChallengeCompleted = false;
    // Call this once per restart, since the restart lesson counts these calls.
    currentTutorialVariant->Reset();
    ResetNextButtonPosition();
}

void TutorialFlow::ApplyTutorialCameraView() const {
    if (currentTutorialVariant->GetCameraMode() == CameraView::Pommel) return spawner.cameraFollow.SetPommelView();
    spawner.cameraFollow.ResetCameraView(false);
}

void TutorialFlow::UpdateTutorialReplayTap() {
    const auto isTapOnScene = [](const Touch& touch) {
        // Touches over the UI are left out, so pressing a button does not also start the
        // challenge.
        return touch.phase == TouchPhase::Began && !UiSystem::Current().IsOverUi(touch.position);
    };
    if (isWatchingReplay && std::ranges::any_of(Input::Touches(), isTapOnScene)) TryChallenge();
}

void TutorialFlow::UpdateTutorialProgress() {
    if (!currentTutorialVariant) return;
    UpdateTutorialProgressBar();
    view.invitation->SetActive(isWatchingReplay);
    // The first demonstration presses the restart button, so there it has to be seen.
    spawner.hud.restart->Object().SetActive(!isWatchingReplay || Mode() == TutorialVariant::Restart);
    // The order matters: Validate advances the rule's memory, so it must not run during the
    // demonstration or after the pass.
    if (isWatchingReplay || isChallengeCompleted || !currentTutorialVariant->Validate(*spawner.Gymnast())) return;
    isChallengeCompleted = true;
    if (AudioManager::singleton) AudioManager::singleton->Play("Present");
    AnimateNextButton();
}

void TutorialFlow::UpdateTutorialProgressBar() const {
    const LevelAdjustmentsSO& adjustments = spawner.services.stores.adjustments;
    // Each lesson has two steps. The second lesson's challenge is 2 * 1 + 1 = 3 of 35, and the
    // last challenge fills the bar with 35 of 35.
    const int stepsDone = 2 * GetIndex(Mode()) + (isWatchingReplay ? 0 : 1);
    view.progress->Rect().anchorMax.x = static_cast<float>(stepsDone) / (2 * TotalCount - 1);
    view.progress->color = (isWatchingReplay ? adjustments.PrimaryColor() : adjustments.SecondaryColor()).ToColor();
}

void TutorialFlow::OnNextTutorialButtonPressed() {
    ResetNextButtonPosition();
    if (isWatchingReplay) return TryChallenge();
    if (Next(Mode()) == TutorialVariant::None) return spawner.MainMenu();
    LoadTutorial(spawner.services.stores, Next(Mode()));
}

void TutorialFlow::OnPreviousTutorialButtonPressed() {
    // During the challenge this button shows the watch-again icon, and Begin plays the
    // demonstration anew with a fresh rule.
    if (!isWatchingReplay) return Begin();
    if (Previous(Mode()) != TutorialVariant::None) LoadTutorial(spawner.services.stores, Previous(Mode()));
}

/// The first lesson has to be passed; later ones may be skipped.
void TutorialFlow::ResetNextButtonPosition() const {
    SceneObject& button = view.next->Object();
    // Tweens still running would overwrite the scale and position set below.
    Tween::Cancel(button);
    view.next->Rect().anchoredPosition = nextButtonRestingPosition;
    button.SetLocalScale(Vector3(1));
    button.SetActive(!isWatchingReplay && (isChallengeCompleted || GetIndex(Mode()) > 0));
    SetButtonStyle(*view.next, ButtonStyle::Glass);
}

void TutorialFlow::AnimateNextButton() const {
    SceneObject& button = view.next->Object();
    RectTransform& rect = view.next->Rect();
    Tween::Cancel(button);
    button.SetActive(true);
    SetButtonStyle(*view.next, ButtonStyle::Primary);
    // Placed before the flight is set up, which takes this position as its starting point.
    rect.SetScreenPosition(Screen::Current().Size() / 2.0f);
    button.SetLocalScale(Vector3(0));

    const TweenOptions flight{.ease = Ease::InOutCubic, .delay = FlightDelay};
    Tween::Scale(button, Vector3(PopScale), PopSeconds, {.ease = Ease::OutBack});
    Tween::Scale(button, Vector3(1), FlightSeconds, flight);
    Tween::Value(
        button, rect.anchoredPosition, nextButtonRestingPosition, FlightSeconds,
        [&rect](const Vector2& position) { rect.anchoredPosition = position; }, flight);
    // Begins when the flight lands and swings between 1 and 1.15 until Tween::Cancel ends it.
    Tween::Scale(button, Vector3(PulseScale), PulseSeconds,
                 {.ease = Ease::InOutSine, .delay = FlightDelay + FlightSeconds, .loop = TweenLoop::PingPong});
}
