#pragma once

#include <optional>

#include "engine/physics/Rigidbody.h"

/// A prop that rests kinematic where the map put it, moves once the gymnast has touched it, and comes back after a
/// while. It needs a `Rigidbody` on its object.
class RespawningProp : public Component {
public:
    /// A replay holds the wait; afterwards it goes on with the time that was left.
    void SetReplayMode(bool value);

protected:
    void Awake() override;

    void RestartWait();
    void CancelWait();
    void ReturnToStart();

    Ref<Rigidbody> rb;
    bool isReplay = false;

private:
    Routine WaitForRespawn(double seconds);

    Vector3 position;
    Quaternion rotation;
    Routine waitForRespawnCor;
    std::optional<double> respawnDeadline;  ///< In real time; empty when no wait is pending.
    double remainingRespawnTime = 0;
};
