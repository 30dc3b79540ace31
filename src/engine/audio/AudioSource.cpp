#include "engine/audio/AudioSource.h"

#include <AL/al.h>

AudioSource::AudioSource(const AudioClip& clip, AudioGroup group, bool loop) : group(group) {
    AudioMixer& mixer = AudioMixer::Current();
    mixer.sources.push_back(this);
    if (!mixer.HasDevice()) return;

    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    alGenSources(1, &voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, loop);
}

AudioSource::~AudioSource() {
    std::erase(AudioMixer::Current().sources, this);
    if (voice) alDeleteSources(1, &voice);
    if (buffer) alDeleteBuffers(1, &buffer);
}

void AudioSource::Play(float newVolume, float newPitch) {
    volume = newVolume;
    pitch = newPitch;
    if (!voice) return;
    ApplyGain();
    alSourcef(voice, AL_PITCH, pitch);
    alSourcePlay(voice);
}

bool AudioSource::IsPlaying() const {
    ALint state = AL_STOPPED;
    if (voice) alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioSource::ApplyGain() {
    if (voice) alSourcef(voice, AL_GAIN, volume * AudioMixer::Current().Gain(group));
}
