#pragma once

#include <vector>

#include "engine/physics/CollisionSpace.h"

/// Remembers which colliders touch from one step to the next, and raises the events of what changed.
class ContactTracker {
public:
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
        Vector3 normal;          ///< Towards the first.
        bool isCarried = false;  ///< Over from the step before, in which it was too.
    };

    /// The pairs of one step in the order they were noted, with an index by their two colliders, so that a look-up
    /// costs the same however many touch: a pile of parts makes thousands. A pair whose collider has been destroyed
    /// matches nothing, as its reference is null.
    class Pairs {
    public:
        Pairs();
        bool Holds(const Collider* first, const Collider* second) const;
        /// Whether it was new.
        bool Add(Pair pair);
        void Clear();
        std::span<const Pair> All() const { return pairs; }
        std::span<Pair> All() { return pairs; }

    private:
        static size_t Hash(const Collider* first, const Collider* second);
        void Index(size_t pair);

        std::vector<Pair> pairs;
        std::vector<std::pair<const Collider*, const Collider*>> keys;  ///< Of each pair, as it was noted.
        std::vector<uint32_t> slots;  ///< One more than the index of a pair; 0 is free. At most half are taken.
    };

    static void RaiseEntered(const Pair& pair);

    Pairs current;
    Pairs previous;
};
