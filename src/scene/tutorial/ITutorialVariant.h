#pragma once

#include <string_view>

#include "scene/camera/CameraView.h"

class Hands;

/// The rule of one lesson. It is kept for the whole challenge, so it can follow a move from frame to frame.
class ITutorialVariant {
public:
    virtual ~ITutorialVariant() = default;

    /// The built-in map that the lesson plays on.
    virtual std::string_view MapName() const { return "High Bar"; }
    virtual CameraView GetCameraMode() const { return CameraView::ThirdPerson; }

    /// Called once a frame during the challenge. True when the lesson is passed.
    virtual bool Validate(const Hands& hands) = 0;

    /// Called when the run restarts.
    virtual void Reset() = 0;
};
