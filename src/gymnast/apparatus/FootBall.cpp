#include "gymnast/apparatus/FootBall.h"

#include "engine/physics/Collider.h"
#include "gymnast/Tags.h"
#include "gymnast/apparatus/Water.h"

void FootBall::Awake() {
    RespawningProp::Awake();
    rb->collisionEntered.Subscribe(*this, [this](const Collision& collision) { OnCollision(collision); });
}

void FootBall::OnCollision(const Collision& collision) {
    if (isReplay || collision.other.Object().tag != Tags::Player) return;
    rb->SetKinematic(false);
    RestartWait();
}

void FootBall::WaterInteraction(bool isEnter) {
    // The count follows the triggers at all times, so that a ball which returns or is suspended leaves none behind.
    waterCount += isEnter ? 1 : -1;
}

void FootBall::FixedUpdate() {
    if (!isReplay && waterCount > 0 && !rb->IsKinematic()) Water::Buoy(*rb);
}
