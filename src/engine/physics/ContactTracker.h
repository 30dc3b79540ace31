#pragma once

#include <vector>

#include "engine/physics/CollisionSpace.h"

/// Remembers which colliders touch from one step to the next, and raises the events of what changed.
class ContactTracker {
public:
    ContactTracker();

    /// Of several notes of one pair in a step, the first counts.
    void NoteContact(Collider& first, Collider& second, std::span<const ContactPoint> points);
    void NoteOverlap(Collider& trigger, Collider& visitor);

    /// Closes the step's notes. Sleeping bodies are not examined, so their pairs carry over.
    void EndStep();
    /// Handlers may move, disable and destroy what they like.
    void RaiseEvents();

private:
    struct Pair {
        Ref<Collider> first;  ///< The trigger, if there is one.
        Ref<Collider> second;
        bool isOverlap = false;
        Vector3 point;
        Vector3 normal;  ///< Towards the first.
    };

    static bool Holds(const std::vector<Pair>& pairs, const Collider* first, const Collider* second);
    static void RaiseEntered(const Pair& pair);

    std::vector<Pair> current;
    std::vector<Pair> previous;
};
