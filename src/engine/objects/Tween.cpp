/*
 * Advances the running tweens, kept in one deque, once per `UpdateAll`. Finishing and cancelling
 * both just clear a tween's owner, so indices hold while callbacks run, and the entries are erased
 * after the pass.
 */
#include "engine/objects/Tween.h"

#include <deque>

#include "core/Log.h"
#include "engine/objects/Time.h"

namespace {

struct ActiveTween {
    Ref<SceneObject> owner;  ///< Null once the tween is over.
    float seconds;
    std::function<void(float)> apply;
    TweenOptions options;
    // Reads `options`, so it must stay declared after it.
    double startTime = Now() + options.delay;

    double Now() const { return options.realTime ? Time::Real() : Time::Game(); }

    void Update() {
        const auto elapsed = static_cast<float>(Now() - startTime);
        if (!owner || elapsed < 0) return;
        // A tween without duration counts as one full lap, which ends it on its first update and
        // avoids a division by zero.
        const float laps = seconds > 0 ? elapsed / seconds : 1;
        apply(Evaluate(options.ease, ProgressAfter(laps)));
        // The owner is checked again because `apply` may have cancelled this very tween, and then
        // `onComplete` must not run.
        if (options.loop != TweenLoop::Once || laps < 1 || !owner) return;
        owner = nullptr;
        if (options.onComplete) options.onComplete();
    }

    float ProgressAfter(float laps) const {
        switch (options.loop) {
            case TweenLoop::Restart: return Math::Repeat(laps, 1);
            // Laps of 0.25, 1 and 1.5 give 0.25, 1 and 0.5: up in one lap, back down in the next.
            case TweenLoop::PingPong: return 1 - std::abs(Math::Repeat(laps, 2) - 1);
            case TweenLoop::Once: break;
        }
        return laps;
    }
};

/// A deque, since a callback may add tweens while one is in use.
std::deque<ActiveTween> tweens;

}  // namespace

void Tween::Progress(SceneObject& owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
    tweens.push_back({owner, seconds, std::move(apply), std::move(options)});
}

void Tween::Scale(SceneObject& object, const Vector3& to, float seconds, TweenOptions options) {
    // `from` stays empty until the first call, which comes only after the delay.
    const auto apply = [&object, to, from = std::optional<Vector3>()](float t) mutable {
        if (!from) from = object.LocalScale();
        object.SetLocalScale(glm::mix(*from, to, t));
    };
    Progress(object, seconds, apply, std::move(options));
}

void Tween::Cancel(const SceneObject& owner) {
    for (ActiveTween& tween : tweens) {
        if (tween.owner == &owner) tween.owner = nullptr;
    }
}

void Tween::UpdateAll() {
    // The count is taken up front, so tweens added by callbacks wait for the next pass.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) Log::Guarded([i] { tweens[i].Update(); });
    std::erase_if(tweens, [](const ActiveTween& tween) { return !tween.owner; });
}

void Tween::CancelAll() {
    tweens.clear();
}
