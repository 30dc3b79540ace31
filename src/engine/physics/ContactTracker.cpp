#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"

namespace {

constexpr size_t ExpectedPairs = 128;

bool IsAtRest(const Collider* collider) {
    if (!collider || !collider->IsActiveAndEnabled()) return false;
    const Rigidbody* body = collider->AttachedBody();
    return !body || body->IsSleeping() || !body->detectCollisions;
}

void RaiseCollision(Collider* own, Collider* other, const Vector3& point, const Vector3& normal) {
    if (own && other && own->AttachedBody()) own->AttachedBody()->collisionEntered.Raise({*other, point, normal});
}

}  // namespace

ContactTracker::ContactTracker() {
    current.reserve(ExpectedPairs);
    previous.reserve(ExpectedPairs);
}

bool ContactTracker::Holds(const std::vector<Pair>& pairs, const Collider* first, const Collider* second) {
    return std::ranges::any_of(pairs, [=](const Pair& pair) {
        return (pair.first == first && pair.second == second) || (pair.first == second && pair.second == first);
    });
}

void ContactTracker::NoteContact(Collider& first, Collider& second, std::span<const ContactPoint> points) {
    if (Holds(current, &first, &second)) return;
    glm::dvec3 sum{0};
    for (const ContactPoint& point : points) sum += point.position;
    current.push_back({first, second, false, sum / static_cast<double>(points.size()), points.front().normal});
}

void ContactTracker::NoteOverlap(Collider& trigger, Collider& visitor) {
    if (!Holds(current, &trigger, &visitor)) current.push_back({trigger, visitor, true, {}, {}});
}

void ContactTracker::EndStep() {
    for (const Pair& pair : previous) {
        const bool rests = IsAtRest(pair.first) && IsAtRest(pair.second);
        if (rests && !Holds(current, pair.first, pair.second)) current.push_back(pair);
    }
}

void ContactTracker::RaiseEvents() {
    for (const Pair& pair : previous) {
        const bool hasLeft = pair.isOverlap && pair.first && pair.second && !Holds(current, pair.first, pair.second);
        if (hasLeft) pair.first->triggerExited.Raise(*pair.second);
    }
    for (const Pair& pair : current) {
        if (pair.first && pair.second && !Holds(previous, pair.first, pair.second)) RaiseEntered(pair);
        if (pair.first && pair.second && pair.isOverlap) pair.first->triggerStayed.Raise(*pair.second);
    }
    std::swap(previous, current);
    current.clear();
}

void ContactTracker::RaiseEntered(const Pair& pair) {
    if (pair.isOverlap) return pair.first->triggerEntered.Raise(*pair.second);
    RaiseCollision(pair.first, pair.second, pair.point, pair.normal);
    RaiseCollision(pair.second, pair.first, pair.point, -pair.normal);
}
