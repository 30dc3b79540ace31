#pragma once

#include "engine/physics/Rigidbody.h"

class Landing;

/// Sits on each of the gymnast's bodies. It turns that body's contacts into bounces and sticks of the whole gymnast,
/// and applies the push of the tumbling track or the water that the body is in.
class TrampoBody final : public Component {
public:
    TrampoBody(Landing& landing, Rigidbody& thisRigidbody, bool isFeet)
        : landing(landing), thisRigidbody(thisRigidbody), isFeet(isFeet) {}

    void WaterEntered(const Vector3& position);
    void WaterExited() { --waterTriggerCount; }
    void TumblingEntered(const Vector3& direction);
    void TumblingExited() { isTumblingTrigger = false; }

private:
    void Awake() override;
    void FixedUpdate() override;

    void OnCollision(const Collision& collision);

    Landing& landing;
    Rigidbody& thisRigidbody;
    bool isFeet;
    int waterTriggerCount = 0;
    bool isTumblingTrigger = false;
    Vector3 tumblingDirection;
    Vector3 tumblingBounceDir;  ///< The velocity across the track, fixed at the entry.
};
