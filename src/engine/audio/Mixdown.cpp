/*
 * Keeps a fixed table of voices that the game thread fills and the device's thread drains. Start
 * folds a repeat within one game frame into the voice already there, or else makes room, takes a
 * slot and opens a decoder when there are no samples. Render adds the voices into a music and an
 * effects buffer, calms the effects and limits the sum. Stop only begins a fade, and the mixing
 * loop frees the slot when it ends. The mutex is not recursive: the private helpers count on the
 * public call holding it and must not call one that locks.
 */
#include "engine/audio/Mixdown.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kSampleScale = 1.0f / 32768.0f;
}  // namespace

// The crowd rates are shares of the remaining distance covered per frame, so about 63% of it is
// gone after the named time. At 48000 Hz the downward share is 1 - exp(-1/960), about 0.00104.
Mixdown::Mixdown(int rate)
    : m_rate(rate),
      m_limiter(rate),
      m_crowdDown(1.0f - static_cast<float>(std::exp(-1.0 / (kCrowdDownSeconds * rate)))),
      m_crowdUp(1.0f - static_cast<float>(std::exp(-1.0 / (kCrowdUpSeconds * rate)))) {}

Mixdown::Voice* Mixdown::Find(int id) {
    // Free slots carry id 0, so looking for 0 would return one of them as if it played.
    if (id <= 0) return nullptr;
    for (Voice& v : m_voices) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

const Mixdown::Voice* Mixdown::Find(int id) const {
    return const_cast<Mixdown*>(this)->Find(id);
}

// A free slot, or else the fading voice nearest to silence, cut off: with three slots per
// voice that may be heard, only a burst of starts within one fade gets this far.
Mixdown::Voice* Mixdown::FreeSlot() {
    Voice* quietest = nullptr;
    for (Voice& v : m_voices) {
        if (v.id == 0) return &v;
        if (v.stopping && (!quietest || v.gain < quietest->gain)) quietest = &v;
    }
    if (quietest) Silence(*quietest);
    return quietest;
}

// The decoder has to be given back here, before Start overwrites the slot, or its busy flag would
// stay set with no voice to clear it.
void Mixdown::Silence(Voice& v) {
    v.id = 0;
    if (v.stream >= 0) {
        m_streams[static_cast<size_t>(v.stream)].Close();
        m_streamBusy[static_cast<size_t>(v.stream)] = false;
        v.stream = -1;
    }
}

int Mixdown::OpenStream(std::string_view encoded) {
    for (int i = 0; i < kStreams; ++i) {
        const auto at = static_cast<size_t>(i);
        if (m_streamBusy[at]) continue;
        if (!m_streams[at].Open(encoded)) return -1;
        m_streamBusy[at] = true;
        return i;
    }
    return -1;
}

void Mixdown::RampTo(Voice& v, float gain, double seconds) {
    v.target = gain;
    // At least one frame, which keeps the division below valid and lets NextGain reach the target.
    // The ramp sets out from the current gain, so interrupting another one makes no jump: 0 to 0.6
    // in 5 ms at 48000 Hz is 240 steps of 0.0025.
    v.rampLeft = std::max(1, static_cast<int>(std::lround(seconds * m_rate)));
    v.step = (v.target - v.gain) / static_cast<float>(v.rampLeft);
}

void Mixdown::Release(Voice& v, double seconds) {
    v.stopping = true;
    RampTo(v, 0, seconds);
}

int Mixdown::MakeRoom(const VoiceStart& start) {
    Voice* oldestCopy = nullptr;
    Voice* weakest = nullptr;
    int copies = 0, effects = 0;
    for (Voice& v : m_voices) {
        if (v.id == 0 || v.stopping) continue;
        if (start.sound && v.what.sound == start.sound) {
            ++copies;
            if (!oldestCopy || v.order < oldestCopy->order) oldestCopy = &v;
        }
        if (v.what.group != AudioGroup::Effects) continue;
        ++effects;
        // The lowest priority loses its place, and among equals the oldest. A newcomer of equal
        // priority still gets in; only a strictly higher weakest voice turns it away.
        if (!weakest || v.what.priority < weakest->what.priority ||
            (v.what.priority == weakest->what.priority && v.order < weakest->order)) {
            weakest = &v;
        }
    }
    // With three copies sounding, the oldest fades and 2 is returned, which gives the new copy a
    // share of 0.7071 squared, about 0.5.
    if (copies >= kMostCopies) {
        Release(*oldestCopy, kReplaceSeconds);
        return copies - 1;
    }
    if (start.group != AudioGroup::Effects || effects < kMostVoices) return copies;
    if (weakest->what.priority > start.priority) return -1;
    Release(*weakest, kReplaceSeconds);
    return copies;
}

int Mixdown::Start(const VoiceStart& start) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (start.samples.empty() && start.encoded.empty()) return -1;
    // Both callers get the same id back, so a later SetGain or Stop by either acts on the shared
    // voice. After a start at 0.4, a second at 0.7 raises it, while one at 0.3 changes nothing.
    if (!start.loop && start.sound) {
        for (Voice& v : m_voices) {
            if (v.id == 0 || v.stopping || v.frame != m_frame || v.what.sound != start.sound) continue;
            if (start.gain > v.what.gain) {
                v.what.gain = start.gain;
                RampTo(v, v.what.gain * v.share, kRampSeconds);
            }
            return v.id;
        }
    }
    const int copies = MakeRoom(start);
    Voice* slot = copies < 0 ? nullptr : FreeSlot();
    if (!slot) return -1;
    const int stream = start.samples.empty() ? OpenStream(start.encoded) : -1;
    if (start.samples.empty() && stream < 0) return -1;
    Voice& v = *slot;
    v = Voice{};
    v.stream = stream;
    v.id = m_nextId++;
    if (m_nextId <= 0) m_nextId = 1;
    v.what = start;
    // A pile of one sound tells no more than one of it: each copy still sounding takes 3 dB off
    // the next, so a collapse of twenty stones is not twenty times as loud.
    v.share = std::pow(kCopyGain, static_cast<float>(copies));
    v.frame = m_frame;
    v.order = m_started++;
    // Without fadeIn the gain already equals the target, so the ramp below has a step of 0.
    v.gain = start.fadeIn ? 0.0f : start.gain * v.share;
    RampTo(v, start.gain * v.share, kRampSeconds);
    return v.id;
}

void Mixdown::SetGain(int id, float gain) {
    std::lock_guard<std::mutex> lock(m_lock);
    Voice* v = Find(id);
    // An unchanged gain must not restart the ramp. The comparison is with the gain asked for,
    // before the copy's share.
    if (!v || v->stopping || v->what.gain == gain) return;
    v->what.gain = gain;
    RampTo(*v, gain * v->share, kRampSeconds);
}

void Mixdown::Stop(int id) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Releasing a fading voice again would start its ramp over and draw out the fade.
    if (Voice* v = Find(id); v && !v->stopping) Release(*v, kRampSeconds);
}

float Mixdown::Gain(int id) const {
    std::lock_guard<std::mutex> lock(m_lock);
    const Voice* v = Find(id);
    return v && !v->stopping ? v->target : -1.0f;
}

int Mixdown::voiceCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(
        std::count_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.id != 0; }));
}

void Mixdown::EndFrame() {
    std::lock_guard<std::mutex> lock(m_lock);
    ++m_frame;
}

void Mixdown::Render(float* out, int frames, float* music, float* effects) {
    std::lock_guard<std::mutex> lock(m_lock);
    // The scratch buffers hold kChunk frames, so 600 frames are mixed as 256, 256 and 88.
    for (int done = 0; done < frames; done += kChunk) {
        const int n = std::min(kChunk, frames - done);
        const size_t at = static_cast<size_t>(done) * 2;
        MixChunk(out + at, n, music ? music + at : nullptr, effects ? effects + at : nullptr);
    }
}

void Mixdown::MixChunk(float* out, int frames, float* music, float* effects) {
    const size_t values = static_cast<size_t>(frames) * 2;
    std::fill_n(m_music.begin(), values, 0.0f);
    std::fill_n(m_effects.begin(), values, 0.0f);
    for (Voice& v : m_voices) {
        if (v.id == 0) continue;
        float* into = v.what.group == AudioGroup::Music ? m_music.data() : m_effects.data();
        if (v.stream >= 0) {
            MixStream(v, into, frames);
        } else {
            MixVoice(v, into, frames);
        }
    }
    // Runs before the sum and the copies, so the measured effects include the crowd's reduction.
    // They are also ahead of `out` by the limiter's latency.
    CalmCrowd(frames);
    for (size_t i = 0; i < values; ++i) out[i] = m_music[i] + m_effects[i];
    if (music) std::copy_n(m_music.begin(), values, music);
    if (effects) std::copy_n(m_effects.begin(), values, effects);
    m_limiter.Process(out, frames);
}

void Mixdown::CalmCrowd(int frames) {
    const auto crowd = std::count_if(m_voices.begin(), m_voices.end(), [](const Voice& v) {
        return v.id != 0 && !v.stopping && v.what.group == AudioGroup::Effects;
    });
    // Eight effects bring the target to the square root of 4/8, about 0.71, and sixteen to 0.5.
    // The gain carries over between chunks, so it glides across their borders.
    const float target = crowd > kCrowd ? std::sqrt(static_cast<float>(kCrowd) / static_cast<float>(crowd)) : 1.0f;
    const float rate = target < m_crowdGain ? m_crowdDown : m_crowdUp;
    for (size_t i = 0; i < static_cast<size_t>(frames); ++i) {
        m_crowdGain += (target - m_crowdGain) * rate;
        m_effects[2 * i] *= m_crowdGain;
        m_effects[2 * i + 1] *= m_crowdGain;
    }
}

// The gain of the voice's next frame, following its ramp; false once a stopping voice is silent.
bool Mixdown::NextGain(Voice& v) {
    if (v.rampLeft > 0) {
        // The last step lands on the target itself, so rounding in the added steps does not
        // remain.
        v.gain = --v.rampLeft == 0 ? v.target : v.gain + v.step;
        if (v.stopping && v.rampLeft == 0) {
            Silence(v);
            return false;
        }
    }
    return true;
}

void Mixdown::MixVoice(Voice& v, float* into, int frames) {
    const SampleView& s = v.what.samples;
    for (int i = 0; i < frames; ++i) {
        // Checked before reading, so a one-shot that ends exactly with a chunk keeps its slot
        // until the next one.
        if (v.position >= s.frames) {
            if (!v.what.loop) {
                Silence(v);
                return;
            }
            v.position = 0;
        }
        if (!NextGain(v)) return;
        const int16_t* frame = s.data + v.position * 2;
        into[2 * i] += static_cast<float>(frame[0]) * kSampleScale * v.gain;
        into[2 * i + 1] += static_cast<float>(frame[1]) * kSampleScale * v.gain;
        ++v.position;
    }
}

// Decoded here, on the device's thread, a chunk at a time.
void Mixdown::MixStream(Voice& v, float* into, int frames) {
    const int got = m_streams[static_cast<size_t>(v.stream)].Read(m_decoded.data(), frames, v.what.loop);
    for (int i = 0; i < got; ++i) {
        if (!NextGain(v)) return;
        into[2 * i] += static_cast<float>(m_decoded[2 * static_cast<size_t>(i)]) * kSampleScale * v.gain;
        into[2 * i + 1] += static_cast<float>(m_decoded[2 * static_cast<size_t>(i) + 1]) * kSampleScale * v.gain;
    }
    // A short read counts as the end of the sound. A voice whose fade ended in the loop has
    // already returned.
    if (got < frames) Silence(v);
}

}  // namespace eng
