/*
 * Gives the sounds, particles, counters and indicators that answer the gymnast's moves.
 * `CreateEffects` runs from `Awake` and fills the references the other methods use without
 * checking. A counted move first updates the stored count, then plays its effect, then shows the
 * new number on the HUD.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/model/Models.h"
#include "gymnast/AudioManager.h"
#include "gymnast/Hands.h"
#include "scene/Spawner.h"
#include "scene/hud/CountAnimation.h"
#include "scene/hud/TouchVisualizerManager.h"

namespace {

// The name serves twice, for the child object and for the settings to load. The rotation turns the
// object's forward axis upwards.
ParticleSystem& CreateParticles(SceneObject& parent, std::string_view name) {
    SceneObject& object = parent.CreateChild(std::string(name));
    object.SetRotation(Math::LookRotation(Axis::Up));
    return object.Add<ParticleSystem>(ParticleSettings::Load(name));
}

// Without an audio manager the sound is skipped but the particles still play. They are moved
// first, so that they start at the new place.
void Play(std::string_view sound, ParticleSystem* particles = nullptr, const Vector3& position = {}) {
    if (AudioManager::singleton) AudioManager::singleton->Play(sound);
    if (!particles) return;
    particles->Object().SetPosition(position);
    particles->Play();
}

/// The feedback of a counted move plays even when its count cannot be written; the storage service reports that.
void Count(MoneyDataSO& money, void (MoneyDataSO::*add)()) {
    Log::Guarded([&] { (money.*add)(); });
}

}  // namespace

void Spawner::CreateEffects() {
    regrabParticles = CreateParticles(Object(), "regrab");
    waterParticles = CreateParticles(Object(), "splash");
    indicator = Models::Attach(Object().CreateChild("Pommel Indicator"), "pommelIndicator");
    // Hidden until `FadeHud` finds a gymnast on the pommel who has control.
    indicator->Object().SetActive(false);
}

void Spawner::AddRegrab(bool isAdding, const Vector3& position) {
    // The exchange must run before any return: it marks the starting bar as caught, which
    // `IsControlAllowed` waits for. On the first catch the old value is false, so nothing is
    // counted; on the next it is true and counting goes on. After a spawn without a bar the flag
    // is already true, so the first catch can count.
    const bool isStartingBar = !std::exchange(hasCaughtInitialBar, true);
    if (isStartingBar || !isAdding || !hands->CanControl()) return;
    MoneyDataSO& money = services.stores.money;
    Count(money, &MoneyDataSO::AddRegrab);
    ReplaySound(PlayerState::Regrab, position);
    hud.count->Show(money.MoneyData().regrabsCount, "count.regrabs");
}

void Spawner::AddStick() {
    MoneyDataSO& money = services.stores.money;
    Count(money, &MoneyDataSO::AddStick);
    ReplaySound(PlayerState::Stick, {});
    hud.count->Show(money.MoneyData().sticksCount, "count.sticks");
}

void Spawner::ReplaySound(PlayerState playerState, const Vector3& position) {
    switch (playerState) {
        case PlayerState::Regrab: return Play("Regrab", regrabParticles, position);
        case PlayerState::Stick: return Play("Stick");
        case PlayerState::Bounce: return Play("TrampoBounce");
        case PlayerState::Water: return Play("WaterSplash", waterParticles, position);
        case PlayerState::None: return;
    }
}

void Spawner::FadeHud(bool isUntouched, bool canControl, float seconds) {
    // `hands` is tested because this can be asked for while there is no gymnast.
    indicator->Object().SetActive(canControl && hands && hands->IsPommel());
    buttons.FadeButtons(isUntouched, canControl, seconds);
}

TouchRecords Spawner::CurrentTouches() const {
    return TouchVisualizerManager::singleton ? TouchVisualizerManager::singleton->CurrentTouches() : TouchRecords();
}

void Spawner::SetIndicator(const Vector3& position, float progress) {
    static const PropertyId ProgressId("_Progress");
    indicator->Object().SetPosition(position);
    // Kept within 0 to 1, so 1.3 shows as full.
    indicator->SetProperty(ProgressId, Math::Clamp01(progress));
}

void Spawner::SetSwipeIndicator(Side thumb, const SwipeIndicator& swipe) {
    RectTransform& arrow = thumb == Side::Left ? *hud.controls.leftIndicator : *hud.controls.rightIndicator;
    // An arrow without area is hidden even if marked visible. Its place, size and angle are
    // written all the same.
    arrow.Object().SetActive(swipe.isVisible && swipe.size.x > 0 && swipe.size.y > 0);
    arrow.SetScreenPosition(swipe.center);
    arrow.sizeDelta = swipe.size;
    arrow.Object().SetLocalRotation(Math::Euler(0, 0, swipe.angle));
}
