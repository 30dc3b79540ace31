#pragma once

#include <cstdint>

/// The three clocks. They move only when a frame begins, so whoever runs the frames owns the time.
namespace Time {

/// The length of a physics step in seconds.
constexpr float Step = 0.02f;

/// Game seconds since the start. It falls behind real time when a frame takes very long; inside a physics step it
/// is the time of that step.
double Game();

/// Game seconds since the last frame, and `Step` inside a physics step.
float Delta();

/// Real seconds since the start.
double Real();
float RealDelta();

/// The device's date in Unix milliseconds.
int64_t UtcMillis();
void SetUtcMillis(int64_t now);

int64_t FrameCount();
int64_t StepCount();
bool InPhysicsStep();

/// How far the frame lies between the last physics step and the next, from 0 up to 1.
float StepFraction();

/// While a video is recorded, every frame is worth exactly one of its frames on the game clock, however long it
/// really takes. A rate of 0 ends that.
void SetCaptureRate(int framesPerSecond);
int CaptureRate();

// For the frame loop.
void Reset();
void BeginFrame(double realSeconds);
/// False when the physics has caught up with the frame.
bool BeginStep();

}  // namespace Time
