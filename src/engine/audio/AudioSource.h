#pragma once

#include <array>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

/// One voice that plays one sound through a mixer group: a clip that the device holds whole, or a long file, such as
/// the music, that streams through a few short buffers so that only a second or two of it is ever in memory.
class AudioSource {
public:
    AudioSource(const AudioClip& clip, AudioGroup group, bool loop);
    AudioSource(AudioFile stream, AudioGroup group, bool loop);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Starts from the beginning, also when it is playing. The pitch is a factor on the speed.
    void Play(float volume, float pitch);

    /// Refills a stream's buffers that the device has played, and starts it again after a frame so long that they
    /// all ran dry. Call it every frame; a clip needs nothing.
    void Feed();

    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool IsPlaying() const;

private:
    friend class AudioMixer;

    void MakeVoice(bool loop);
    void ApplyGain();
    /// False at the end of a stream that does not loop.
    bool Fill(unsigned streamBuffer);

    AudioGroup group;
    float volume = 1;
    float pitch = 1;
    bool loop;
    // All are 0 without a device.
    unsigned buffer = 0;
    unsigned voice = 0;

    /// Each streamed buffer holds this long a piece, in seconds.
    static constexpr double StreamPieceSeconds = 0.5;
    std::optional<AudioFile> stream;
    std::array<unsigned, 4> streamBuffers{};
    bool streaming = false;
};
