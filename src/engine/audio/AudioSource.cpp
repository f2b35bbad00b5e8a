/*
 * Passes a component's play and stop requests to the engine's audio system, which tracks the
 * voices by source. Enabling can start the clip, and disabling stops the source's voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace eng {

AudioSystem* AudioSource::System() const { return engine().audio.get(); }

// A source that is switched off plays nothing, as a muted speaker would.
void AudioSource::Play() {
    AudioSystem* audio = System();
    if (!clip || !isActiveAndEnabled() || !audio) return;
    // Stopping first makes a repeated Play() restart the clip instead of layering it.
    audio->StopVoices(*this);
    audio->Start(*this, *clip, 1, loop, false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    AudioSystem* audio = System();
    if (!oneShot || !isActiveAndEnabled() || !audio) return;
    // Nothing is stopped here, so one-shots can overlap the clip and each other.
    audio->Start(*this, *oneShot, volumeScale, false, true);
}

void AudioSource::Stop() {
    if (AudioSystem* audio = System()) audio->StopVoices(*this);
}

bool AudioSource::isPlaying() const {
    AudioSystem* audio = System();
    return audio && audio->IsPlaying(*this);
}

int AudioSource::channel() const {
    AudioSystem* audio = System();
    // Without an audio system the channel is -1.
    return audio ? audio->ChannelOf(*this) : -1;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
