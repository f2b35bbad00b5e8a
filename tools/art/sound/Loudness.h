#pragma once
// Loudness and peaks as the measurements of the game's sound use them: ITU-R BS.1770 K-weighted
// loudness (integrated, with its gates, and the largest momentary loudness of a 400 ms window),
// the true peak (four times oversampled), and the 500 Hz high-pass that stands in for a phone's
// speaker. A sound is given as its channels; a mono effect is measured as the game plays it, the
// same samples on both speakers (3 LU above what a meter reads from the mono file).
#include <vector>

#include "Synth.h"

namespace snd {

using Channels = std::vector<const Buffer*>;

constexpr float kPhoneHighPassHz = 500.0f;

float integratedLufs(const Channels& c);
// The short-term loudness (3 s windows) every 0.1 s. A loop is read round its end, so that every
// moment of it starts one window.
std::vector<float> shortTermLufs(const Channels& c, bool loop);
// The loudest 400 ms window (10 ms steps; a sound shorter than a window is measured in one
// window padded with silence), which is what a hit sounds like against a steady bed.
float momentaryMaxLufs(const Channels& c);
float samplePeakDb(const Channels& c);
float truePeakDb(const Channels& c);
// The peak of the last 10 ms, relative to full scale: how a sound ends.
float endPeakDb(const Channels& c);
// Through a two-pole (12 dB per octave) Butterworth high-pass.
Buffer highPassed(const Buffer& b, float hz);
// The level of each octave band from 500 Hz to 16 kHz (fourth-order Butterworth band edges),
// relative to the level of everything above 500 Hz: where a sound keeps its character on a phone.
constexpr int kPhoneBands = 5;
std::vector<float> phoneBandsDb(const Channels& c);
// A mono sound as the game plays it.
inline Channels played(const Buffer& mono) { return {&mono, &mono}; }
float toDb(double linear);

// Scales the channels so that `measure` reads `target`, then holds the true peak at or below
// `ceilingDb` with a smooth limiter (and measures again). Returns how far the limiter had to
// pull the loudest peak, in dB.
enum class Measure { Momentary, Integrated };
float normalise(std::vector<Buffer*> chans, bool monoPlayedTwice, Measure measure, float target,
                float ceilingDb);

}  // namespace snd
