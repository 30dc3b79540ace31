#include "engine/audio/AudioClip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <memory>

#include "core/Assets.h"

AudioClip AudioClip::Load(std::string_view assetName) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(Assets::Path(assetName).c_str(), SFM_READ, &info),
                                                             sf_close);
    if (!file) throw AssetError(fmt::format("assets/{}: {}", assetName, sf_strerror(nullptr)));
    if (info.channels > 2) throw AssetError(fmt::format("assets/{}: more than two channels", assetName));

    AudioClip clip{std::vector<int16_t>(info.frames * info.channels), info.channels, info.samplerate};
    clip.samples.resize(sf_readf_short(file.get(), clip.samples.data(), info.frames) * info.channels);
    return clip;
}
