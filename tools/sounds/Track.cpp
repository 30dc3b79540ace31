/*
 * Mixes voices into one buffer whose length is fixed at construction, with positions taken modulo
 * that length. Echo works on what was added before it, so its place among the calls to Add
 * matters. Save scales a copy, so the mix may go beyond 1 on the way.
 */
#include "Track.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

/// Every voice fades over its last moments, so that none ends with a click.
constexpr double FadeOutSeconds = 0.03;
constexpr int EchoRepeats = 5;

size_t ToFrames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * Track::SampleRate));
}

}  // namespace

Track::Track(double seconds) : samples(2 * ToFrames(seconds)) {}

void Track::Add(double start, double seconds, double gain, const Voice& voice, double pan) {
    // The squares of the two gains add up to 1, so a voice keeps its power wherever it is panned.
    // In the middle both are about 0.707.
    const double left = std::sqrt((1 - pan) / 2), right = std::sqrt((1 + pan) / 2);
    for (size_t frame = 0, first = ToFrames(start), count = ToFrames(seconds); frame < count; ++frame) {
        const double t = static_cast<double>(frame) / SampleRate;
        const double value = gain * voice(t) * std::min((seconds - t) / FadeOutSeconds, 1.0);
        // The buffer's size is even, so the index stays even after wrapping and `index + 1` is the
        // right sample of the same frame.
        const size_t index = 2 * (first + frame) % samples.size();
        samples[index] += value * left;
        samples[index + 1] += value * right;
    }
}

void Track::Echo(double seconds, double feedback) {
    // Repeats are drawn from this copy, or they would echo one another.
    const std::vector<double> dry = samples;
    for (int repeat = 1; repeat <= EchoRepeats; ++repeat) {
        const size_t offset = 2 * ToFrames(repeat * seconds);
        const double gain = std::pow(feedback, repeat);
        // In odd repeats the exclusive or swaps each left index with its right neighbour.
        for (size_t i = 0; i < dry.size(); ++i) samples[((i ^ (repeat & 1)) + offset) % dry.size()] += gain * dry[i];
    }
}

void Track::Save(const std::filesystem::path& path, double peak) const {
    const auto [low, high] = std::ranges::minmax(samples);
    std::vector<double> scaled = samples;
    // The louder extreme decides: with -2 and 1.5 a peak of 0.8 scales by 0.4.
    for (double& sample : scaled) sample *= peak / std::max(-low, high);

    SF_INFO info{.samplerate = SampleRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    const auto count = static_cast<sf_count_t>(scaled.size());
    const bool written = file && sf_write_double(file, scaled.data(), count) == count;
    if (file) sf_close(file);
    if (!written) throw std::runtime_error("Cannot write " + path.string());
}
