/*
 * Loads the sound list in the constructor, then plays its entries by name. The constructor and
 * `Awake` both look at `singleton`, so a later instance loads nothing and destroys its own object.
 * `Update` feeds the sources once a frame.
 */
#include "gymnast/AudioManager.h"

#include "core/Log.h"
#include "core/json/ContentNode.h"
#include "engine/objects/Random.h"
#include "engine/objects/SceneObject.h"

namespace {

Sound LoadSound(const ContentNode& entry) {
    entry.AllowOnly({"name", "clip", "volume", "pitch", "loop", "isMusic"});
    Sound sound{entry["name"].As<std::string>(), entry["clip"].As<std::string>(), entry.Get("volume", 1.0f),
                entry.Get("pitch", 1.0f),        entry.Get("loop", false),        entry.Get("isMusic", false)};
    const AudioGroup group = sound.isMusic ? AudioGroup::Music : AudioGroup::Sounds;
    sound.source = sound.isMusic ? std::make_unique<AudioSource>(AudioFile(sound.clip), group, sound.loop)
                                 : std::make_unique<AudioSource>(AudioClip::Load(sound.clip), group, sound.loop);
    return sound;
}

}  // namespace

AudioManager::AudioManager() {
    if (singleton) return;
    for (const ContentNode& entry : ContentNode::Load("sounds.json")["sounds"].Items()) {
        sounds.push_back(LoadSound(entry));
    }
}

void AudioManager::Awake() {
    if (singleton) return Object().Destroy();
    singleton = this;
    Object().MakePersistent();
    Play("Music");
}

void AudioManager::Update() {
    for (const Sound& sound : sounds) sound.source->Feed();
}

const Sound* AudioManager::Find(std::string_view name) const {
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    // The pointer stays good because the list grows in the constructor alone. Of two entries with
    // the same name, the first wins.
    return found == sounds.end() ? nullptr : &*found;
}

void AudioManager::Play(std::string_view name) {
    const Sound* sound = Find(name);
    if (!sound) return Log::Warning("Sound not found : {}", name);
    const auto vary = [&](float value) { return name == "WaterSplash" ? Random::Range(value / 2, value) : value; };
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open.
    // A splash with volume 0.8 plays somewhere between 0.4 and 0.8.
    const float pitch = vary(sound->pitch);
    sound->source->Play(vary(sound->volume), pitch);
}
