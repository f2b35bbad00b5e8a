#pragma once
// Sound for the whole engine: loads clips from the assets folder, plays the sources' sounds
// through the mixer's groups into the mixdown, which a device plays (or the null device, when
// there is no sound card), and keeps a record of the sounds started each frame for tests and state
// dumps. How long a sound plays is counted in unscaled frame time, so headless runs behave as runs
// with sound. A clip with takes plays one of them, chosen from a random stream of the audio
// system's own: the game's random numbers are not touched, so a seed and a script replay a match
// exactly whether or not variation is on.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Mixdown.h"
#include "engine/core/Random.h"

namespace eng {

class AudioDevice;
class AudioSource;
struct SoundFileInfo;
class Engine;

// One sound started: the clip's name, the group it went through and its volume (0..1) then.
struct PlayRecord {
    std::string_view clip;  // the clip's own name: clips live as long as the audio system
    AudioGroup group = AudioGroup::Effects;
    float volume = 0;
    bool oneShot = false;
};

class AudioSystem {
public:
    // With `openDevice` the sound card is tried; when it cannot be opened the system says so once
    // on stderr and carries on with the null device.
    AudioSystem(Engine& engine, bool openDevice);
    // On a device of the caller's choice, for instance one that only decodes, so that the caller
    // renders the mixdown's output itself.
    AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool deviceOpen() const;
    AudioDevice& device() { return *m_device; }

    // Clips are looked up below this folder ("assets" unless the program says otherwise).
    void SetAssetFolder(std::string folder) { m_assetFolder = std::move(folder); }
    const std::string& assetFolder() const { return m_assetFolder; }

    // `sounds/<name>.wav` and `music/<name>.ogg` below the assets folder. Loaded once and kept
    // for the whole run; null when the file is missing or unreadable, with `error` naming it.
    // Music is kept as its file and decoded as it plays.
    const AudioClip* LoadSound(const std::string& name, std::string* error = nullptr);
    const AudioClip* LoadMusic(const std::string& name, std::string* error = nullptr);
    // Any WAV or Ogg Vorbis file by its path below the assets folder; with `stream` an Ogg file
    // is kept as it is and decoded as it plays.
    const AudioClip* LoadClip(const std::string& name, const std::string& path,
                              std::string* error = nullptr, bool stream = false);

    // Adds another recording of `clip`'s sound, from a file below the assets folder; false (with
    // `error` naming the file) when it cannot be loaded.
    bool AddTake(const AudioClip& clip, const std::string& path, std::string* error = nullptr);
    void SetPriority(const AudioClip& clip, int priority);
    // Seeds the stream that chooses among takes (the engine gives it the game's seed).
    void SeedVariation(uint64_t seed) { m_variation.Seed(seed ^ 0x50C1A7E5EEDULL); }

    AudioMixer& mixer() { return m_mixer; }
    const AudioMixer& mixer() const { return m_mixer; }
    Mixdown& mixdown() { return *m_mixdown; }
    // The linear gain the mixdown gives the sound on `channel`; -1 when nothing is heard there.
    float ChannelGain(int channel) const { return m_mixdown->Gain(channel); }

    // End of frame: ends the sounds whose time is up, follows volume changes, closes the record.
    void Update();

    // The sounds started during the last frame, in order.
    const std::vector<PlayRecord>& RecentlyPlayed() const { return m_lastFrame; }
    // How many times a clip of that name has been started since the system was made.
    int PlayCount(const std::string& clipName) const;
    const std::map<std::string, int>& playCounts() const { return m_playCounts; }
    // How many sounds are playing now.
    int playingCount() const { return static_cast<int>(m_voices.size()); }

private:
    void ReserveForPlay();
    friend class AudioSource;
    struct Voice {
        AudioSource* source;
        const AudioClip* clip;
        float scale;      // a one-shot's own volume scale
        bool loop;
        bool oneShot;
        double start;     // unscaled time
        int channel;      // the mixdown's id, -1 when not heard
        float gain;       // last gain sent to the mixdown
    };

    void Start(AudioSource& source, const AudioClip& clip, float scale, bool loop, bool oneShot);
    void StopVoices(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    int ChannelOf(const AudioSource& source) const;
    bool Finished(const Voice& voice) const;
    float GainOf(const Voice& voice) const;
    AudioClip* Owned(const AudioClip& clip);
    const AudioClip* Keep(const std::string& name, const std::string& path,
                          const SoundFileInfo& info, void* sample);

    Engine& m_engine;
    std::unique_ptr<AudioDevice> m_device;
    std::unique_ptr<Mixdown> m_mixdown;
    Random m_variation;
    std::string m_assetFolder = "assets";
    AudioMixer m_mixer;
    std::map<std::string, std::unique_ptr<AudioClip>> m_clips;  // by path
    std::vector<Voice> m_voices;
    std::vector<PlayRecord> m_thisFrame;
    std::vector<PlayRecord> m_lastFrame;
    std::map<std::string, int> m_playCounts;
    std::string m_path;
};

}  // namespace eng
