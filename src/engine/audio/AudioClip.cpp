/*
 * Decodes sound files with libsndfile into 16-bit samples, whole through AudioClip::Load or in
 * pieces through AudioFile. A moved-from AudioFile has no handle and must not be read or rewound.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include "core/Assets.h"

struct AudioFile::Handle {
    SNDFILE* file;
    ~Handle() { sf_close(file); }
};

AudioFile::AudioFile(std::string_view assetName) {
    SF_INFO info{};
    SNDFILE* file = sf_open(Assets::Path(assetName).c_str(), SFM_READ, &info);
    if (!file) throw AssetError(fmt::format("assets/{}: {}", assetName, sf_strerror(nullptr)));
    // The handle takes over the file before the channel check, so the exception there still closes
    // it.
    handle.reset(new Handle{file});
    if (info.channels > 2) throw AssetError(fmt::format("assets/{}: more than two channels", assetName));
    channels = info.channels;
    sampleRate = info.samplerate;
    frames = static_cast<long>(info.frames);
}

// Defaulted here because unique_ptr needs the complete Handle to delete it.
AudioFile::~AudioFile() = default;
AudioFile::AudioFile(AudioFile&&) noexcept = default;
AudioFile& AudioFile::operator=(AudioFile&&) noexcept = default;

void AudioFile::Read(std::vector<int16_t>& samples, long frames) {
    samples.resize(frames * channels);
    // Cuts the buffer to what was read. Asking for 100 stereo frames makes room for 200 samples;
    // if only 60 frames are left, 120 samples remain, and at the end of the file none.
    samples.resize(sf_readf_short(handle->file, samples.data(), frames) * channels);
}

void AudioFile::Rewind() {
    sf_seek(handle->file, 0, SEEK_SET);
}

AudioClip AudioClip::Load(std::string_view assetName) {
    AudioFile file(assetName);
    AudioClip clip{{}, file.Channels(), file.SampleRate()};
    file.Read(clip.samples, file.Frames());
    return clip;
}
