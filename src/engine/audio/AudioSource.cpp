/*
 * Plays a clip from a single buffer, or a file through a few buffers that take turns on an OpenAL
 * voice. Sources register with the mixer, whose SetVolume reaches them through ApplyGain. For a
 * file, Play queues the first pieces, and Feed must then be called often enough to refill those
 * that have played. Without a device there is no voice, and playing does nothing audible.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

namespace {

ALenum FormatOf(int channels) {
    return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

}  // namespace

AudioSource::AudioSource(const AudioClip& clip, AudioGroup group, bool loop) : group(group), loop(loop) {
    AudioMixer& mixer = AudioMixer::Current();
    // The mixer keeps the plain pointer, so the source must stay at its address until the
    // destructor takes it out.
    mixer.sources.push_back(this);
    if (!mixer.HasDevice()) return;

    alGenBuffers(1, &buffer);
    alBufferData(buffer, FormatOf(clip.channels), clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    MakeVoice(loop);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
}

AudioSource::AudioSource(AudioFile file, AudioGroup group, bool loop) : group(group), loop(loop) {
    AudioMixer& mixer = AudioMixer::Current();
    mixer.sources.push_back(this);
    if (!mixer.HasDevice()) return;

    // Set only with a device, so a source with a stream also has its buffers and a voice.
    stream.emplace(std::move(file));
    alGenBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
    // The stream does its own looping: a looping voice would repeat the buffers it has.
    MakeVoice(false);
}

AudioSource::~AudioSource() {
    std::erase(AudioMixer::Current().sources, this);
    // The voice goes first, because OpenAL does not delete a buffer that is still attached to one.
    if (voice) alDeleteSources(1, &voice);
    if (buffer) alDeleteBuffers(1, &buffer);
    if (stream) alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

void AudioSource::MakeVoice(bool loopsItsBuffer) {
    alGenSources(1, &voice);
    alSourcei(voice, AL_LOOPING, loopsItsBuffer);
}

void AudioSource::Play(float newVolume, float newPitch) {
    volume = newVolume;
    pitch = newPitch;
    if (!voice) return;
    ApplyGain();
    alSourcef(voice, AL_PITCH, pitch);
    if (stream) {
        alSourceStop(voice);
        // Detaches the buffers still queued from the last time, which works only on a stopped
        // voice. Fill can then write to them again.
        alSourcei(voice, AL_BUFFER, 0);
        stream->Rewind();
        streaming = true;
        for (unsigned piece : streamBuffers) {
            // A short file that does not loop may run out here; the buffers left over stay
            // unqueued.
            if (!Fill(piece)) break;
            alSourceQueueBuffers(voice, 1, &piece);
        }
    }
    alSourcePlay(voice);
}

bool AudioSource::Fill(unsigned streamBuffer) {
    const long frames = std::lround(stream->SampleRate() * StreamPieceSeconds);
    std::vector<int16_t> samples, more;
    stream->Read(samples, frames);
    // A loop goes on from the start of the file within the same buffer, so there is no gap. If
    // 1000 stereo frames are wanted and 300 are left, 600 samples are read, and the next read asks
    // for 1000 - 600 / 2 = 700 frames. A very short file goes round several times.
    while (loop && samples.size() < static_cast<size_t>(frames * stream->Channels())) {
        stream->Rewind();
        stream->Read(more, frames - static_cast<long>(samples.size()) / stream->Channels());
        // Nothing right after a rewind means a file without frames, which would keep this loop
        // running forever.
        if (more.empty()) break;
        samples.insert(samples.end(), more.begin(), more.end());
    }
    if (samples.empty()) return false;
    alBufferData(streamBuffer, FormatOf(stream->Channels()), samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), stream->SampleRate());
    return true;
}

void AudioSource::Feed() {
    if (!stream || !streaming) return;
    ALint played = 0;
    alGetSourcei(voice, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        unsigned piece = 0;
        alSourceUnqueueBuffers(voice, 1, &piece);
        // The file has ended. The buffers still queued play out, and Feed does nothing more until
        // the next Play.
        if (!Fill(piece)) {
            streaming = false;
            return;
        }
        alSourceQueueBuffers(voice, 1, &piece);
    }
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // A voice that played all its buffers before Feed came has stopped by itself, and queueing
    // more does not start it again.
    if (state == AL_STOPPED) alSourcePlay(voice);
}

bool AudioSource::IsPlaying() const {
    // Without a voice this value stays, so the answer is false.
    ALint state = AL_STOPPED;
    if (voice) alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioSource::ApplyGain() {
    // The two factors multiply: a volume of 0.5 in a group at 0.1 plays at 0.05.
    if (voice) alSourcef(voice, AL_GAIN, volume * AudioMixer::Current().Gain(group));
}
