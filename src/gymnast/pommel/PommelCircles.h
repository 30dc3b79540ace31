#pragma once

#include "gymnast/pommel/Pommel.h"
#include "gymnast/pommel/PommelHandstand.h"
#include "gymnast/pommel/PommelThumbs.h"
#include "gymnast/pommel/RussianTurn.h"

/// The exercise from one mount to the dismount, as the movement of two hands on the horse. The circles run by
/// themselves; the thumbs steer the traveling hand and start russians. It knows nothing of the body.
class PommelCircles {
public:
    /// `hand` is where the gymnast touched the horse, and `sideways` points to the gymnast's left.
    PommelCircles(const Vector3& center, const Vector3& hand, const Vector3& sideways, float maxReach);
    PommelCircles(const PommelCircles&) = delete;
    PommelCircles& operator=(const PommelCircles&) = delete;

    PommelStance stance;
    PommelThumbs thumbs;

    Vector3 Center() const { return pommel.Offset(); }
    bool IsRussian() const { return russian.has_value(); }
    float HandstandValue() const { return handstand.handstandValue; }

    void Step(bool wantsHandstand, float dt);

private:
    PommelThumb& TravelingThumb() { return stance.isPommelLeft ? thumbs.left : thumbs.right; }

    bool StartsRussian(bool wantsHandstand) const;
    bool IsRussianInputHeld() const;
    void Circle(const Vector3& axis, float dt);
    void PlaceHand(const Vector3& axis, bool wantsHandstand);
    void AimHand(const Vector3& axis, float dt);
    Vector3 ResolvePommelGripTarget(const Vector3& axis);
    void SteerHand(const Vector3& axis, float dt);
    void EnforceHandRotationLimit();
    std::optional<Vector3> TryRotateHandAbout(float degrees) const;

    Pommel pommel;
    float maxReach;
    std::optional<RussianTurn> russian;
    PommelHandstand handstand;
    float currentHandAngle = 0;  ///< How far the hand axis has turned in this travel, the way that the circles run.
};
