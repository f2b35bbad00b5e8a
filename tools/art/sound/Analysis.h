#pragma once
// What the ear hears in a sound, as numbers: where its energy lies (centroid, bands, pitch
// classes), how its loudness moves (loudness range), how the grooves of a loop's parts differ,
// how alike two takes of one sound are once their pitch is set aside, and how a loop joins its
// start. Shared by the sound generator's table and the game's mix measurements.
#include <array>
#include <string>
#include <vector>

#include "Loudness.h"
#include "Songs.h"

namespace snd {

// Short-time power spectra: frames of `size` samples (a power of two, Hann window) every `hop`
// samples, each `size / 2 + 1` bins from 0 Hz to half the rate. Channels are summed.
std::vector<std::vector<float>> powerSpectra(const Channels& c, int size, int hop);
inline double binHz(int bin, int size) { return static_cast<double>(bin) * kRate / size; }

// The power-weighted mean frequency.
float centroidHz(const Channels& c);
// The share of the energy between `lo` and `hi` Hz (0..1).
float bandShare(const Channels& c, double lo, double hi);

// EBU Tech 3342 loudness range: the spread from the 10th to the 95th percentile of the 3 s
// short-term loudness (every 0.1 s, gated at -70 LUFS and 20 LU under the mean). A loop is read
// round its end, so that every part counts alike.
float loudnessRange(const Channels& c, bool loop);

// The groove of each part of a loop: the strength of the note starts (spectral flux) at each
// sixteenth of the bar, averaged over the part's bars. Parts by letter of the form, in order of
// first appearance.
struct Groove {
  char part;
  std::array<float, 16> onsets;
};
std::vector<Groove> grooves(const Channels& c, const SongForm& form);
// The Pearson correlation of two grooves' onset patterns.
float grooveCorrelation(const Groove& a, const Groove& b);
// The largest correlation between any two different parts.
float mostAlikeParts(const std::vector<Groove>& g);

// The energy of each pitch class (C = 0 .. B = 11) of the notes sounding between 80 Hz and
// 2 kHz, each note's overtones counted for it, summing to 1.
std::array<float, 12> pitchClasses(const Channels& c);
// The key that the pitch classes are in ("G major"), by Krumhansl and Kessler's key profiles.
std::string keyName(const std::array<float, 12>& classes);
// The share of `sting`'s pitch energy a semitone from the notes of the tonic chord of `music`'s
// key (and not on them): notes that rub against the music.
float clashWith(const std::array<float, 12>& sting, const std::array<float, 12>& music);

// How alike two takes of a sound are once their pitch is set aside: the correlation of their
// spectrograms (semitone bands from 100 Hz up, 10 ms frames, dB over 60 dB of range), at the
// shift of up to three semitones and 30 ms that matches them best.
float takeLikeness(const Buffer& a, const Buffer& b);

// The step where a loop joins its start, relative to the 99.9th percentile of the steps from one
// sample to the next inside it (at most 1 for a seamless loop).
float seamStep(const Channels& c);

}  // namespace snd
