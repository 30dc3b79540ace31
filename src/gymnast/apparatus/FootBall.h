#pragma once

#include "gymnast/apparatus/RespawningProp.h"

/// A ball that the gymnast can kick. It floats, and comes back some time after the last kick.
class FootBall final : public RespawningProp {
public:
    void WaterInteraction(bool isEnter);

private:
    void Awake() override;
    void FixedUpdate() override;

    void OnCollision(const Collision& collision);

    int waterCount = 0;  ///< The volumes that it is in.
};
