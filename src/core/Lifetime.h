#pragma once

#include <memory>
#include <stdexcept>

/// Tells others whether something still exists. Derive from it, or keep one as a member, to own event
/// subscriptions and to be pointed at by a `Ref`.
class Lifetime {
public:
    /// Reads true until the lifetime ends, and may be kept beyond that.
    using Token = std::shared_ptr<const bool>;

    Lifetime() = default;
    ~Lifetime() { EndLifetime(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool Exists() const { return *alive; }
    Token LifetimeToken() const { return alive; }

protected:
    /// For objects that are destroyed before their memory is freed.
    void EndLifetime() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A pointer that turns null when its target, a `Lifetime`, is destroyed. It owns nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? target->LifetimeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    /// Throws when null, so that a stale reference costs a log line instead of the game.
    T& operator*() const {
        if (T* result = Get()) return *result;
        throw std::logic_error("An object was used that does not exist");
    }

private:
    T* target = nullptr;
    Lifetime::Token alive;
};
