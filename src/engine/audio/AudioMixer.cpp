/*
 * Opens the default OpenAL device on the first call of HasDevice and keeps one gain for each
 * volume group. SetVolume hands a new gain on to the registered sources.
 */
#include "engine/audio/AudioMixer.h"

#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/MutedStandardError.h"
#include "engine/audio/AudioSource.h"

struct AudioMixer::Device {
    ALCdevice* handle = Open();
    ALCcontext* context = handle ? alcCreateContext(handle, nullptr) : nullptr;

    static ALCdevice* Open() {
        const MutedStandardError muted;
        return alcOpenDevice(nullptr);
    }

    Device() {
        if (context) alcMakeContextCurrent(context);
        if (!context) Log::Info("[Audio] No sound device; playing in silence.");
    }

    ~Device() {
        // OpenAL wants this order: the context stops being current, is destroyed, and only then
        // the device closes.
        if (context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }
};

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

AudioMixer& AudioMixer::Current() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::SetVolume(AudioGroup group, float decibels) {
    // -20 decibels give 0.1, and anything above 0 is held at 1. NaN needs its own case, as it
    // would pass through pow and min.
    gains[static_cast<size_t>(group)] = std::isnan(decibels) ? 0 : std::min(std::pow(10.0f, decibels / 20), 1.0f);
    for (AudioSource* source : sources) source->ApplyGain();
}

bool AudioMixer::HasDevice() {
    // The Device stays even when opening failed, so a missing device is not tried again.
    if (!device) device = std::make_unique<Device>();
    return device->context != nullptr;
}
