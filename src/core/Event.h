#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Lifetime.h"
#include "core/Log.h"

/// A signal with typed arguments. Handlers run in the order of subscription; one that throws is logged and the
/// rest still run. A handler may subscribe, unsubscribe or destroy the event. Raising allocates nothing.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// The subscription ends with its owner.
    void Subscribe(const Lifetime& owner, Handler handler) { Add(owner.LifetimeToken(), std::move(handler)); }

    /// For handlers whose captures live at least as long as the event.
    void Subscribe(Handler handler) { Add(nullptr, std::move(handler)); }

    void Unsubscribe(const Lifetime& owner) {
        if (!slots) return;
        for (const auto& slot : *slots) slot->removed |= slot->owner == owner.LifetimeToken();
    }

    void Clear() {
        if (!slots) return;
        for (const auto& slot : *slots) slot->removed = true;
        slots.reset();
    }

    void Raise(Args... args) const {
        const auto current = slots;
        if (!current) return;
        for (const auto& slot : *current) {
            if (slot->IsLive()) Log::Guarded([&] { slot->handler(args...); });
        }
    }

private:
    struct Slot {
        Lifetime::Token owner;
        Handler handler;
        bool removed = false;

        bool IsLive() const { return !removed && (!owner || *owner); }
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    /// Replaces the list instead of changing it, since a raise may be walking the old one.
    void Add(Lifetime::Token owner, Handler handler) {
        auto next = std::make_shared<Slots>(slots ? *slots : Slots{});
        std::erase_if(*next, [](const auto& slot) { return !slot->IsLive(); });
        next->push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(handler)}));
        slots = std::move(next);
    }

    std::shared_ptr<const Slots> slots;
};
