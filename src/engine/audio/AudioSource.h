#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

/// One voice that plays one clip through a mixer group.
class AudioSource {
public:
    AudioSource(const AudioClip& clip, AudioGroup group, bool loop);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Starts from the beginning, also when it is playing. The pitch is a factor on the speed.
    void Play(float volume, float pitch);

    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool IsPlaying() const;

private:
    friend class AudioMixer;

    void ApplyGain();

    AudioGroup group;
    float volume = 1;
    float pitch = 1;
    // Both are 0 without a device.
    unsigned buffer = 0;
    unsigned voice = 0;
};
