/*
 * Keeps hands on a flat disc of radius 0.5 around the origin. Positions pass through
 * ClampHandPosition, which drops their height and pulls them inside the rim, and EnforceSeparation
 * builds on that to hold two hands apart. CollectGripCandidates supplies the landing spots that
 * the base class scores, with the spot nearest to the hand first so that it wins ties.
 */
#include "gymnast/pommel/Mushroom.h"

#include "gymnast/pommel/PlanView.h"

namespace {

constexpr float RADIUS = 0.5f;
constexpr int RIM_SAMPLES = 7;
constexpr float Tolerance = 0.001f;

float Bearing(const Vector3& point) {
    return std::atan2(point.z, point.x);
}

Vector3 OnRim(float radians) {
    return {RADIUS * std::cos(radians), 0, RADIUS * std::sin(radians)};
}

float Squared(const Vector3& vector) {
    return glm::dot(vector, vector);
}

}  // namespace

Vector3 Mushroom::ClampHandPosition(const Vector3& position) const {
    return Math::ClampMagnitude(PlanView::Flatten(position), RADIUS);
}

Vector3 Mushroom::GetHelperPosition(const Vector3&, const Vector3& otherHand) const {
    return {-otherHand.x, otherHand.y, -otherHand.z};
}

Vector3 Mushroom::GetClosestVector(const Vector3& target, const std::optional<Vector3>& excluded, bool handleOnly,
                                   float minLeftRightDistance) const {
    return excluded && !handleOnly ? EnforceSeparation(target, *excluded, minLeftRightDistance)
                                   : ClampHandPosition(target);
}

Vector3 Mushroom::EnforceSeparation(const Vector3& target, const Vector3& excluded, float minLeftRightDistance) const {
    const float minSquared = minLeftRightDistance * minLeftRightDistance;
    const Vector3 spot = ClampHandPosition(target);
    if (Squared(spot - excluded) >= minSquared) return spot;

    const Vector3 away = PlanView::Flatten(spot - excluded);
    // Coinciding hands give no direction to push in, and normalizing a zero vector would yield
    // NaN, so a fixed axis stands in.
    const Vector3 direction = Squared(away) < Tolerance ? Axis::Forward : glm::normalize(away);
    const Vector3 pushed = ClampHandPosition(excluded + direction * minLeftRightDistance);
    if (Squared(pushed - excluded) >= minSquared - Tolerance) return pushed;

    // The rim was in the way, so the hand goes along it.
    const float arc = minLeftRightDistance / RADIUS;
    // Bearings jump from pi to -pi, so the difference is wrapped to tell the shorter side: 3.1 and
    // -3.1 lie 0.08 apart, not 6.2.
    const float side = Math::WrapAngle((Bearing(pushed) - Bearing(excluded)) * Math::RadToDeg) * Math::DegToRad;
    return OnRim(std::abs(side) < Tolerance ? Bearing(pushed) + arc : Bearing(excluded) + Math::Sign(side) * arc);
}

BasePommel::Candidates Mushroom::CollectGripCandidates(const Vector3& movingHand, bool includeSpread) const {
    Candidates candidates;
    candidates.Add(ClampHandPosition(movingHand));
    if (!includeSpread) return candidates;

    // Near the centre the bearing means nothing, so the samples start from 0.
    const float start = PlanView::IsShort(movingHand) ? 0 : Bearing(movingHand);
    // Dividing by 8 for 7 samples gives steps of 45 degrees and leaves out the hand's own bearing.
    for (int i = 1; i <= RIM_SAMPLES; ++i) candidates.Add(OnRim(start + 2 * Math::Pi * i / (RIM_SAMPLES + 1)));
    return candidates;
}
