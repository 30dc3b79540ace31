#pragma once

#include <cmath>
#include <numbers>
#include <random>

#include "Track.h"

/// The voices that the music and the effects are made of. Notes are MIDI numbers: 60 is middle C.
namespace Instruments {

inline double Hertz(double note) {
    return 440 * std::exp2((note - 69) / 12);
}

inline double Sine(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

/// Rises within `attack` seconds and dies away with the time constant `decay`.
inline double Envelope(double t, double attack, double decay) {
    return std::min(t / attack, 1.0) * std::exp(-t / decay);
}

inline Voice ElectricPiano(int note) {
    return [f = Hertz(note)](double t) {
        return Sine(f * t + 0.14 * std::exp(-t / 0.35) * Sine(f * t)) * Envelope(t, 0.006, 0.8);
    };
}

inline Voice Bell(int note, double decay) {
    return [f = Hertz(note), decay](double t) {
        return Sine(f * t) * Envelope(t, 0.003, decay) + 0.22 * Sine(4 * f * t) * Envelope(t, 0.002, decay / 5);
    };
}

inline Voice Bass(int note) {
    return [f = Hertz(note)](double t) { return (Sine(f * t) + 0.25 * Sine(2 * f * t)) * Envelope(t, 0.02, 0.9); };
}

/// Swells and sinks over `seconds`.
inline Voice Pad(int note, double seconds) {
    return [f = Hertz(note), seconds](double t) {
        return (Sine(f * 0.998 * t) + 0.7 * Sine(f * 1.002 * t) + 0.15 * Sine(2 * f * t)) * Sine(t / seconds / 2);
    };
}

/// A tone whose pitch glides from one frequency towards another with the time constant `glide`.
inline Voice Sweep(double fromHertz, double toHertz, double glide, double decay) {
    return [=](double t) {
        return Sine(toHertz * t + (fromHertz - toHertz) * glide * (1 - std::exp(-t / glide))) *
               Envelope(t, 0.004, decay);
    };
}

/// Noise between two frequencies.
inline Voice Hiss(double lowHertz, double highHertz, double attack, double decay) {
    const auto follow = [](double hertz) { return 1 - std::exp(-2 * std::numbers::pi * hertz / Track::SampleRate); };
    return [=, random = std::minstd_rand(), fast = 0.0, slow = 0.0](double t) mutable {
        const double white = 2.0 * random() / random.max() - 1;
        fast += (white - fast) * follow(highHertz);
        slow += (fast - slow) * follow(lowHertz);
        return (fast - slow) * Envelope(t, attack, decay);
    };
}

}  // namespace Instruments
