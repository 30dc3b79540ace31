#pragma once

#include <cstdint>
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
