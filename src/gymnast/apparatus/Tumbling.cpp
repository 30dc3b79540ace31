/*
 * Forwards trigger entries and exits to the visitor's TrampoBody, if it has one. The up axis is
 * read at entry, so turning the track later leaves bodies already inside unaffected.
 */
#include "gymnast/apparatus/Tumbling.h"

#include "engine/physics/Collider.h"
#include "gymnast/apparatus/TrampoBody.h"

void Tumbling::Awake() {
    const Ref<Collider> track = Object().Get<Collider>();
    track->triggerEntered.Subscribe(*this, [this](Collider& visitor) {
        if (auto* part = visitor.Object().Get<TrampoBody>()) part->TumblingEntered(Object().Up());
    });
    track->triggerExited.Subscribe(*this, [](Collider& visitor) {
        if (auto* part = visitor.Object().Get<TrampoBody>()) part->TumblingExited();
    });
}
