#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/objects/Component.h"

/// One entry of assets/sounds.json with its voice.
struct Sound {
    std::string name;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool isMusic = false;
    std::unique_ptr<AudioSource> source;
};

/// Plays the game's sounds by name, and the music from the moment it wakes; the music streams from its file. It
/// outlives scenes; a second one destroys its own object.
class AudioManager : public Component {
public:
    /// Reads the sound list and its clips. Throws `AssetError`.
    AudioManager();

    static inline Ref<AudioManager> singleton;

    /// A sound that is playing starts again.
    void Play(std::string_view name);

    const Sound* Find(std::string_view name) const;

private:
    void Awake() override;
    void Update() override;

    std::vector<Sound> sounds;
};
