/*
 * Keeps one finished gymnast asleep under an inactive holder; Take wakes it by moving it out, then
 * schedules its successor two frames later.
 */
#include "scene/spawn/GymnastSupply.h"

#include "engine/objects/Wait.h"
#include "gymnast/GymnastTemplate.h"
#include "gymnast/Hands.h"
#include "gymnast/replay/GymnastReplay.h"

GymnastSupply::GymnastSupply(Component& owner, SettingsDataSO& settings)
    : owner(owner), recipe(GymnastTemplate(settings)) {}

Hands& GymnastSupply::Take(const Vector3& position, const Quaternion& rotation) {
    SceneObject& gymnast = Standby();
    // The pose is set while the gymnast still sleeps, so it wakes already in place.
    gymnast.SetPose(position, rotation);
    gymnast.SetParent(nullptr);
    if (!preparation.IsRunning()) preparation = owner.StartRoutine(PrepareStandby());
    return *gymnast.GetInChildren<Hands>();
}

SceneObject& GymnastSupply::Standby() {
    if (!standbyHolder) {
        standbyHolder = SceneObject::Create("Standby Player");
        standbyHolder->SetActive(false);
    }
    // Builds at once if the holder is empty, so a Take that comes before the preparation is done
    // still gets a gymnast.
    if (standbyHolder->ChildCount() == 0) {
        GymnastReplay::AddTo(*SceneObject::Instantiate(recipe, standbyHolder).GetInChildren<Hands>());
    }
    return standbyHolder->Child(0);
}

/// Keeps out of the frames right after the spawn, which have enough to do.
Routine GymnastSupply::PrepareStandby() {
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    Standby();
}
