#pragma once

#include <filesystem>
#include <functional>
#include <vector>

/// A sound as a function of the seconds since it began.
using Voice = std::function<double(double)>;

/// A stretch of stereo sound that voices are mixed into. What runs past the end comes in at the start, so that a
/// loop has no seam.
class Track {
public:
    static constexpr int SampleRate = 32000;

    explicit Track(double seconds);

    /// `pan` runs from -1 (left) to 1.
    void Add(double start, double seconds, double gain, const Voice& voice, double pan = 0);

    /// Adds fading repeats that change sides.
    void Echo(double seconds, double feedback);

    /// Writes a 16-bit WAV file, scaled so that its loudest sample is `peak`.
    void Save(const std::filesystem::path& path, double peak) const;

private:
    std::vector<double> samples;  ///< Left and right interleaved.
};
