#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A decoded sound.
struct AudioClip {
    std::vector<int16_t> samples;  ///< Channels interleaved.
    int channels = 1;
    int sampleRate = 0;

    /// Reads a mono or stereo file under assets/, on any thread. Throws `AssetError`.
    static AudioClip Load(std::string_view assetName);
};

/// A mono or stereo file under assets/, open for reading piece by piece, for sounds too long to hold whole.
class AudioFile {
public:
    /// Throws `AssetError`.
    explicit AudioFile(std::string_view assetName);
    ~AudioFile();
    AudioFile(AudioFile&&) noexcept;
    AudioFile& operator=(AudioFile&&) noexcept;

    /// Up to `frames` frames from where the last read ended, channels interleaved; fewer at the end of the file.
    void Read(std::vector<int16_t>& samples, long frames);
    void Rewind();

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    long Frames() const { return frames; }

private:
    struct Handle;
    std::unique_ptr<Handle> handle;
    int channels = 1;
    int sampleRate = 0;
    long frames = 0;
};
