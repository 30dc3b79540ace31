#pragma once

#include "gymnast/apparatus/RespawningProp.h"

/// A pair of rings as one body. They swing while held, and hang still again some time after the release.
class Rings final : public RespawningProp {
public:
    void OnCatched();
    void OnReleased();
    void Respawn();
};
