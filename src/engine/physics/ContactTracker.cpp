/*
 * Keeps the pairs noted during a step in `current` and those of the step before in `previous`, and
 * turns the difference into events. Within a step the notes come first, then `EndStep` brings over
 * the pairs at rest, and `RaiseEvents` compares the two sets, swaps them and empties `current`.
 * Without the carrying over, a sleeping visitor would seem to leave its trigger.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"

namespace {

// Gives 512 slots, a power of two as the masks need. They take 256 pairs before they grow.
constexpr size_t ExpectedPairs = 128;

// Null and disabled colliders do not count as resting, so their pairs lapse. Scenery, which has no
// body, does.
bool IsAtRest(const Collider* collider) {
    if (!collider || !collider->IsActiveAndEnabled()) return false;
    const Rigidbody* body = collider->AttachedBody();
    return !body || body->IsSleeping() || !body->detectCollisions;
}

void RaiseCollision(Collider* own, Collider* other, const Vector3& point, const Vector3& normal) {
    if (own && other && own->AttachedBody()) own->AttachedBody()->collisionEntered.Raise({*other, point, normal});
}

}  // namespace

ContactTracker::Pairs::Pairs() : slots(4 * ExpectedPairs) {
    pairs.reserve(ExpectedPairs);
    keys.reserve(ExpectedPairs);
}

// Ordering the addresses gives (a, b) and (b, a) one hash, as `Holds` accepts a pair either way
// round.
size_t ContactTracker::Pairs::Hash(const Collider* first, const Collider* second) {
    // Multiplying carries only upwards, so the high half of the product, where all bits have mixed, is folded down.
    const auto [low, high] = std::minmax(reinterpret_cast<uint64_t>(first), reinterpret_cast<uint64_t>(second));
    const uint64_t mixed = (low * 0x9E3779B97F4A7C15u + high) * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<size_t>(mixed ^ (mixed >> 32));
}

bool ContactTracker::Pairs::Holds(const Collider* first, const Collider* second) const {
    const size_t mask = slots.size() - 1;
    // The probe ends at a free slot, and there is one because at most half are taken.
    for (size_t slot = Hash(first, second) & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
        const Pair& pair = pairs[slots[slot] - 1];
        if ((pair.first == first && pair.second == second) || (pair.first == second && pair.second == first)) {
            return true;
        }
    }
    return false;
}

bool ContactTracker::Pairs::Add(Pair pair) {
    const Collider* first = pair.first;
    const Collider* second = pair.second;
    if (Holds(first, second)) return false;
    pairs.push_back(std::move(pair));
    // The references in a pair can become null, so the addresses needed to index it again are kept
    // apart. They are hashed, not followed.
    keys.emplace_back(first, second);
    // The 257th pair makes 514 > 512, so the slots double to 1024. The mask changes with them, so
    // every pair is indexed anew.
    if (2 * pairs.size() > slots.size()) {
        slots.assign(2 * slots.size(), 0);
        for (size_t index = 0; index < pairs.size(); ++index) Index(index);
    } else {
        Index(pairs.size() - 1);
    }
    return true;
}

void ContactTracker::Pairs::Index(size_t pair) {
    const size_t mask = slots.size() - 1;
    size_t slot = Hash(keys[pair].first, keys[pair].second) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = static_cast<uint32_t>(pair + 1);
}

void ContactTracker::Pairs::Clear() {
    pairs.clear();
    keys.clear();
    std::ranges::fill(slots, 0);
}

void ContactTracker::NoteContact(Collider& first, Collider& second, std::span<const ContactPoint> points) {
    // Sub-steps may note a pair again, which ends here before any averaging. Otherwise `points`
    // must not be empty, as it is divided by its size.
    if (current.Holds(&first, &second)) return;
    glm::dvec3 sum{0};
    for (const ContactPoint& point : points) sum += point.position;
    current.Add({first, second, false, sum / static_cast<double>(points.size()), points.front().normal});
}

void ContactTracker::NoteOverlap(Collider& trigger, Collider& visitor) {
    current.Add({trigger, visitor, true, {}, {}});
}

/// A pile of parts at rest holds thousands of pairs, so they are moved over rather than copied. What is left in
/// `previous` then matches nothing, and the flag stands in for it.
void ContactTracker::EndStep() {
    for (Pair& pair : previous.All()) {
        if (!IsAtRest(pair.first) || !IsAtRest(pair.second) || current.Holds(pair.first, pair.second)) continue;
        // Set before the move so that it travels along. `RaiseEvents` then raises no second entry,
        // though an overlap still raises its stay.
        pair.isCarried = true;
        current.Add(std::move(pair));
    }
}

void ContactTracker::RaiseEvents() {
    for (const Pair& pair : previous.All()) {
        const bool hasLeft = pair.isOverlap && pair.first && pair.second && !current.Holds(pair.first, pair.second);
        if (hasLeft) pair.first->triggerExited.Raise(*pair.second);
    }
    for (const Pair& pair : current.All()) {
        const bool isNew = !pair.isCarried && !previous.Holds(pair.first, pair.second);
        if (pair.first && pair.second && isNew) RaiseEntered(pair);
        // Checked again, because a handler of the entry just raised may have destroyed either
        // collider.
        if (pair.first && pair.second && pair.isOverlap) pair.first->triggerStayed.Raise(*pair.second);
    }
    std::swap(previous, current);
    current.Clear();
}

void ContactTracker::RaiseEntered(const Pair& pair) {
    if (pair.isOverlap) return pair.first->triggerEntered.Raise(*pair.second);
    RaiseCollision(pair.first, pair.second, pair.point, pair.normal);
    // The normal is turned round so that it points towards the receiver here too. A collider
    // destroyed by the first handler arrives as null and is skipped.
    RaiseCollision(pair.second, pair.first, pair.point, -pair.normal);
}
