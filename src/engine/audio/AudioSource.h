#pragma once
// A sound player on an object: one clip of its own that Play() restarts, any number of
// overlapping one-shots, a volume and the mixer group it plays through. Disabling the source
// silences everything it started.

#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"

namespace eng {

struct AudioClip;
class AudioSystem;

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;       // 0..1, read while the sounds play, so a change is heard at once
    bool loop = false;      // for the source's own clip; one-shots never loop
    AudioGroup output = AudioGroup::Effects;
    bool playOnEnable = false;

    // Plays `clip` from its start, cutting off whatever this source was playing.
    void Play();
    // Plays another clip once over whatever is playing, at `volumeScale` times the volume.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    // Silences everything this source started.
    void Stop();
    // True while any sound this source started is still playing.
    bool isPlaying() const;
    // The device channel of the source's own clip, -1 when it is not heard (null device).
    int channel() const;

    const char* TypeName() const override { return "AudioSource"; }
    void OnEnable() override;
    void OnDisable() override;

private:
    // Sounds exist only while the source is live: disabling (which destruction always does
    // first) stops them, so the system never holds a source that is gone.
    AudioSystem* System() const;
};

}  // namespace eng
