#pragma once

#include "core/math/Color.h"
#include "core/math/Vector.h"

/// What the level adjustments choose from, and where their choice is shown. Every change sets everything again,
/// so a sky or a background that is shown already should be left as it is.
class IAdjustableScene {
public:
    virtual ~IAdjustableScene() = default;

    virtual int SkyCount() const = 0;
    /// The sceneries, not counting the choice of none.
    virtual int BackgroundCount() const = 0;
    virtual Color DefaultPrimaryColor() const = 0;
    virtual Color DefaultSecondaryColor() const = 0;

    virtual void SetGravity(const Vector3& acceleration) = 0;
    /// From 0 up to `SkyCount`.
    virtual void ShowSky(int index) = 0;
    /// 0 is no scenery; 1 to `BackgroundCount` are the sceneries.
    virtual void ShowBackground(int index) = 0;
    virtual void SetColors(const Color& primary, const Color& secondary) = 0;
};
