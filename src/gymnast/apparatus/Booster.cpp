/*
 * Each report that a player-tagged collider is still in the trigger overwrites its body's velocity
 * and clears its spin, so the speed stays at 10 instead of building up.
 */
#include "gymnast/apparatus/Booster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gymnast/Tags.h"

namespace {

constexpr float BoostSpeed = 10;

}  // namespace

void Booster::Awake() {
    const Ref<Collider> field = Object().Get<Collider>();
    field->triggerStayed.Subscribe(*this, [this](Collider& visitor) {
        if (visitor.Object().tag != Tags::Player) return;
        visitor.AttachedBody()->SetVelocity(BoostSpeed * Object().Right());
        visitor.AttachedBody()->SetAngularVelocity({});
    });
}
