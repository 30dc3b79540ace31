#pragma once

#include "scene/Spawner.h"

/// Holds the gymnast's controls back while its object is active. Panels carry one.
class UIControlLock final : public Component {
    void OnEnable() override {
        if (Spawner::singleton) Spawner::singleton->AcquireControlLock(this);
    }

    void OnDisable() override {
        if (Spawner::singleton) Spawner::singleton->ReleaseControlLock(this);
    }
};
