/*
 * Completes tasks once a clock reaches the reading they wait for. Each of the four timelines
 * follows one clock: frames, steps, game time or real time. The public functions turn a wait into
 * a due reading, and the frame loop calls the resume functions after the clocks have moved.
 */
#include "engine/objects/Wait.h"

#include <map>

#include "core/tasks/CompletionSource.h"
#include "engine/objects/Time.h"

namespace {

/// Covers the rounding of a duration written as a float, so that 0.3 s is 15 frames of 0.02 s and not 16.
constexpr double Tolerance = 1e-6;

/// Waits ordered by the reading of one clock at which they end.
class Timeline {
public:
    Task<> Add(double due, const CancellationToken& token = {}) {
        const CompletionSource<> source(Continuations::AtOnce);
        // Cancelling does not touch this map; the entry stays until it falls due or is abandoned.
        waits.emplace(due, source);
        source.CancelWith(token);
        return source.GetTask();
    }

    // Each wait leaves the map before it is completed, so a resumed task may add new ones
    // meanwhile. Waits due at the same reading resume in the order they were added.
    void ResumeUntil(double now) {
        while (!waits.empty() && waits.begin()->first <= now) waits.extract(waits.begin()).mapped().TrySetResult();
    }

    void Abandon() {
        while (!waits.empty()) waits.extract(waits.begin());
    }

private:
    std::multimap<double, CompletionSource<>> waits;
};

Timeline frames, steps, gameClock, realClock;

// A wait of 0.3 s from 0 is due at 0.299999, which the 15th step reaches at 0.30. Zero or negative
// durations become a microsecond, so the deadline always lies after `now`.
double Deadline(double now, double seconds) {
    return now + std::max(seconds - Tolerance, Tolerance);
}

}  // namespace

Task<> Wait::NextFrame() {
    return frames.Add(static_cast<double>(Time::FrameCount() + 1));
}

Task<> Wait::PhysicsStep() {
    return steps.Add(static_cast<double>(Time::StepCount() + 1));
}

Task<> Wait::Seconds(double gameSeconds, const CancellationToken& token) {
    // Inside a physics step the wait counts from that step's time, not the frame's.
    return gameClock.Add(Deadline(Time::Game(), gameSeconds), token);
}

Task<> Wait::RealSeconds(double realSeconds, const CancellationToken& token) {
    return realClock.Add(Deadline(Time::Real(), realSeconds), token);
}

void Wait::ResumeAfterStep() {
    steps.ResumeUntil(static_cast<double>(Time::StepCount()));
}

void Wait::ResumeAfterUpdate() {
    frames.ResumeUntil(static_cast<double>(Time::FrameCount()));
    gameClock.ResumeUntil(Time::Game());
    realClock.ResumeUntil(Time::Real());
}

void Wait::AbandonAll() {
    for (Timeline* timeline : {&frames, &steps, &gameClock, &realClock}) timeline->Abandon();
}
