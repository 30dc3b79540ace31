#pragma once

#include <array>
#include <memory>
#include <vector>

class AudioSource;

enum class AudioGroup { Music, Sounds };

/// The sound device and the two volume groups. The device opens when the first clip is needed; without one, the
/// game plays on in silence.
class AudioMixer {
public:
    static AudioMixer& Current();
    ~AudioMixer();

    /// 0 is full volume. Minus infinity and NaN are silence.
    void SetVolume(AudioGroup group, float decibels);
    /// The group's volume as a factor from 0 to 1.
    float Gain(AudioGroup group) const { return gains[static_cast<size_t>(group)]; }

    bool HasDevice();

private:
    friend class AudioSource;
    struct Device;

    AudioMixer();

    std::unique_ptr<Device> device;
    std::array<float, 2> gains{1, 1};
    std::vector<AudioSource*> sources;
};
