/*
 * Counts game time, real time and physics steps as integers in one shared `clocks`. `BeginFrame`
 * moves the clocks, then `BeginStep` has to be called until it returns false, admitting one step
 * for each 20,000 ticks of game time. While a step is open, `Game` and `Delta` report the step's
 * time instead of the frame's.
 */
#include "engine/objects/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Whole microseconds, so that frames of one step's length run exactly one step each, for ever.
constexpr int64_t TicksPerSecond = 1'000'000;
constexpr int64_t TicksPerMillisecond = 1000;
constexpr int64_t StepTicks = 20'000;
/// A longer frame slows the game instead of piling up physics steps.
constexpr int64_t LongestGameFrame = TicksPerSecond / 3;

struct Clocks {
    int64_t game = 0;
    int64_t gameDelta = 0;
    int64_t real = 0;
    int64_t realDelta = 0;
    int64_t utcMillisAtStart = 0;
    int64_t frames = 0;
    int64_t steps = 0;
    int captureRate = 0;
    bool inStep = false;
} clocks;

double ToSeconds(int64_t ticks) {
    return static_cast<double>(ticks) / TicksPerSecond;
}

}  // namespace

double Time::Game() {
    return ToSeconds(clocks.inStep ? clocks.steps * StepTicks : clocks.game);
}

float Time::Delta() {
    return clocks.inStep ? Step : static_cast<float>(ToSeconds(clocks.gameDelta));
}

double Time::Real() {
    return ToSeconds(clocks.real);
}

float Time::RealDelta() {
    return static_cast<float>(ToSeconds(clocks.realDelta));
}

int64_t Time::UtcMillis() {
    return clocks.utcMillisAtStart + clocks.real / TicksPerMillisecond;
}

void Time::SetUtcMillis(int64_t now) {
    // Stores an offset from the real clock, so the date moves on with the frames and stands still
    // within one.
    clocks.utcMillisAtStart = now - clocks.real / TicksPerMillisecond;
}

int64_t Time::FrameCount() {
    return clocks.frames;
}

int64_t Time::StepCount() {
    return clocks.steps;
}

bool Time::InPhysicsStep() {
    return clocks.inStep;
}

float Time::StepFraction() {
    // With the game clock at 50,000 ticks, 10,000 remain after two steps, which gives 0.5.
    return static_cast<float>(clocks.game % StepTicks) / StepTicks;
}

void Time::SetCaptureRate(int framesPerSecond) {
    clocks.captureRate = framesPerSecond;
}

int Time::CaptureRate() {
    return clocks.captureRate;
}

void Time::Reset() {
    using namespace std::chrono;
    // Zeroes the real clock before the date's offset is worked out from it, and ends any capture.
    clocks = {};
    SetUtcMillis(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void Time::BeginFrame(double realSeconds) {
    clocks.realDelta = std::llround(realSeconds * TicksPerSecond);
    // A frame of 0.5 s adds 500,000 ticks to the real clock but only 333,333 to the game's. A
    // capture rate of 50 adds 20,000, whatever the real length.
    clocks.gameDelta =
        clocks.captureRate ? TicksPerSecond / clocks.captureRate : std::min(clocks.realDelta, LongestGameFrame);
    clocks.real += clocks.realDelta;
    clocks.game += clocks.gameDelta;
    ++clocks.frames;
}

bool Time::BeginStep() {
    // At 50,000 ticks the steps ending at 20,000 and 40,000 pass and the one at 60,000 does not.
    // That last call also clears `inStep`, which returns `Game` and `Delta` to frame time.
    clocks.inStep = (clocks.steps + 1) * StepTicks <= clocks.game;
    if (clocks.inStep) ++clocks.steps;
    return clocks.inStep;
}
