#pragma once
// The mixdown: sums the sounds that play into the device's output, on the device's own thread
// (AudioMixer beside it only holds each group's volume by parameter name). What a listener must
// never hear is settled here:
// - no step in a sound's level: every volume change, start of a loop and stop is a short ramp;
// - no pile-up: a sound started twice in one game frame plays once (at the louder volume), one
//   sound plays at most kMostCopies times at once (a new copy replaces the oldest) and each copy
//   comes in 3 dB under the one before, at most kMostVoices effects play at once, a sound of
//   higher priority taking the place of the lowest, and a crowd of effects is turned down to the
//   power of kCrowd of them, so that a collapse is busier than one block breaking, not louder;
// - no clipping: the sum passes through a limiter whose ceiling is below full scale.
// The game thread starts, changes and stops voices; the device pulls the mix. Every call takes
// the mixer's lock, and nothing is allocated once it is made.

#include <array>
#include <cstdint>
#include <mutex>

#include <string_view>

#include "engine/audio/AudioGroup.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SampleView.h"
#include "engine/audio/VorbisStream.h"

namespace eng {

// What to play: the samples, or an Ogg Vorbis file decoded as it plays (`encoded`, kept by the
// caller), which sound they are (all recordings of one sound share `sound`), the mixer group, a
// linear gain of 0..1, and whether it loops.
struct VoiceStart {
    SampleView samples;
    const void* sound = nullptr;
    AudioGroup group = AudioGroup::Effects;
    float gain = 1;
    bool loop = false;
    int priority = 0;     // higher wins a place when voices run out
    bool fadeIn = false;  // ramp up from silence (a loop started mid-note), else start at once
    std::string_view encoded = {};  // when there are no samples
};

class Mixdown {
public:
    static constexpr int kMostVoices = 16;   // effects heard at once; music does not count
    static constexpr int kMostCopies = 3;    // copies of one sound heard at once
    static constexpr float kCopyGain = 0.7071f;  // each copy still sounding lowers the next
    // More effects than this at once are heard no louder than this many: the effects come down
    // by the square root of the excess, quickly, and go back up slowly.
    static constexpr int kCrowd = 4;
    static constexpr double kCrowdDownSeconds = 0.02, kCrowdUpSeconds = 0.3;
    static constexpr double kRampSeconds = 0.005;
    static constexpr double kReplaceSeconds = 0.012;  // fade of a voice that gives up its place
    // Encoded sounds decoded at once: music, and a piece that fades out under the next.
    static constexpr int kStreams = 3;

    explicit Mixdown(int rate);
    Mixdown(const Mixdown&) = delete;
    Mixdown& operator=(const Mixdown&) = delete;

    int rate() const { return m_rate; }
    int latency() const { return m_limiter.latency(); }

    // The voice's id (above 0), or -1 when nothing is heard: no samples, or no place for a
    // sound of this priority.
    // An encoded sound with no decoder free is not heard either.
    int Start(const VoiceStart& start);
    // Ramps the voice to `gain` (0..1), of which a copy keeps its share.
    void SetGain(int id, float gain);
    // Fades the voice out; it is gone once silent.
    void Stop(int id);
    // The gain the voice is at or ramping to (its share as a copy included); -1 when the voice
    // is not playing.
    float Gain(int id) const;
    // Voices playing, fading ones included.
    int voiceCount() const;
    // Called by the game once per frame: starts from now on belong to the next frame.
    void EndFrame();

    // Mixes the next `frames` interleaved stereo frames into `out` (overwritten). `music` and
    // `effects`, when given, receive each group's share before the limiter, for measuring.
    void Render(float* out, int frames, float* music = nullptr, float* effects = nullptr);

private:
    static constexpr int kSlots = kMostVoices * 3;
    static constexpr int kChunk = 256;

    struct Voice {
        int id = 0;  // 0: the slot is free
        VoiceStart what;      // `what.gain`: the gain asked for
        float share = 1;      // of that gain, as a copy of a sound already sounding
        size_t position = 0;
        float gain = 0;
        float target = 0;
        float step = 0;
        int rampLeft = 0;
        bool stopping = false;
        uint64_t frame = 0;   // the game frame it started in
        uint64_t order = 0;   // start order: lower is older
        int stream = -1;      // the decoder of an encoded sound
    };

    Voice* Find(int id);
    const Voice* Find(int id) const;
    Voice* FreeSlot();
    void RampTo(Voice& v, float gain, double seconds);
    void Release(Voice& v, double seconds);
    // Makes room for a new voice: the copies of its sound that go on sounding, or -1 when the
    // new one must give way instead.
    int MakeRoom(const VoiceStart& start);
    void MixChunk(float* out, int frames, float* music, float* effects);
    // Turns the chunk's effects down while more than kCrowd of them sound.
    void CalmCrowd(int frames);
    void MixVoice(Voice& v, float* into, int frames);
    void MixStream(Voice& v, float* into, int frames);
    bool NextGain(Voice& v);
    // The voice's place is free again (and its decoder, if it had one).
    void Silence(Voice& v);
    int OpenStream(std::string_view encoded);

    mutable std::mutex m_lock;
    int m_rate;
    int m_nextId = 1;
    uint64_t m_frame = 0;
    uint64_t m_started = 0;
    std::array<Voice, kSlots> m_voices{};
    Limiter m_limiter;
    float m_crowdGain = 1;
    float m_crowdDown, m_crowdUp;  // share of the way to the crowd's gain per frame
    std::array<float, kChunk * 2> m_music{};
    std::array<float, kChunk * 2> m_effects{};
    std::array<VorbisStream, kStreams> m_streams;
    std::array<bool, kStreams> m_streamBusy{};
    std::array<int16_t, kChunk * 2> m_decoded{};
};

}  // namespace eng
