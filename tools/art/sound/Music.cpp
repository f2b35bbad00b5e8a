#include "Music.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Instruments.h"

namespace snd {

namespace {

enum class Style { Menu, Meadow, Winter };
using Chord = std::vector<int>;  // semitones above the tonic

struct Song {
  Style style;
  float bpm;
  int root;       // MIDI note of the tonic
  bool minor;
  int leadShift;  // semitones from the tonic to the melody's register
  uint32_t seed;
  std::map<char, std::vector<Chord>> progressions;  // four bars for each section letter
  std::string form;                                 // one letter per four-bar phrase
};

// Mixes notes into a loop of fixed length; anything past the end wraps to the start, so the
// loop joins without a seam.
class Loop {
 public:
  Loop(float bpm, int bars) {
    beat_ = 60.0f / bpm * kRate;
    len_ = static_cast<size_t>(std::lround(beat_ * 4.0f * static_cast<float>(bars)));
    l_.assign(len_, 0.0f);
    r_.assign(len_, 0.0f);
  }
  float beatSeconds() const { return beat_ / kRate; }
  void add(const Buffer& b, float beats, float gain, float pan) {
    const size_t s0 = static_cast<size_t>(std::lround(beats * beat_));
    const float gl = gain * std::sqrt(0.5f * (1.0f - pan)), gr = gain * std::sqrt(0.5f * (1.0f + pan));
    for (size_t i = 0; i < b.size(); ++i) {
      const size_t k = (s0 + i) % len_;
      l_[k] += b[i] * gl;
      r_[k] += b[i] * gr;
    }
  }
  // The reverb runs over two passes of the loop and the second is kept, so its tail wraps too;
  // then each channel loses its mean, which for a loop is exactly its DC.
  Stereo finish(float wet) {
    Stereo out;
    for (Buffer* ch : {&l_, &r_}) {
      Buffer two(len_ * 2);
      for (size_t i = 0; i < len_ * 2; ++i) two[i] = (*ch)[i % len_];
      reverb(two, wet, ch == &l_ ? 0.055f : 0.061f, 0.45f);
      Buffer res(two.begin() + static_cast<long>(len_), two.end());
      double mean = 0;
      for (float s : res) mean += s;
      mean /= static_cast<double>(res.size());
      for (float& s : res) s -= static_cast<float>(mean);
      (ch == &l_ ? out.left : out.right) = res;
    }
    return out;
  }

 private:
  float beat_;
  size_t len_;
  Buffer l_, r_;
};

struct Note {
  float beat, len;
  int degree;  // scale step above the tonic, may be negative or above 7
};

int scaleSemis(int degree, bool minor) {
  static const int major[] = {0, 2, 4, 5, 7, 9, 11}, natural[] = {0, 2, 3, 5, 7, 8, 10};
  const int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  return (minor ? natural : major)[degree - oct * 7] + 12 * oct;
}

// One bar of melody: a rhythm from a small set, pitches walking by steps and landing on a chord
// tone on the strong beats; `deg` carries the walk from bar to bar.
void melodyBar(const Song& s, const Chord& chord, int bar, uint32_t seed, bool cadence, int& deg, std::vector<Note>& out) {
  static const char* rhythms[] = {"x.x.xxx.", "x..xx.x.", "x.xxx...", "xx.xx.x.", "x...x.xx", "x.x.x...", "x.......", "x..x..x."};
  Noise r(seed);
  const char* rh = cadence ? "x.x.x..." : rhythms[static_cast<int>(r.uniform() * 7.99f)];
  for (int slot = 0; slot < 8; ++slot) {
    if (rh[slot] != 'x') continue;
    int len = 1;
    while (slot + len < 8 && rh[slot + len] == '.') ++len;
    int step = static_cast<int>(r.uniform() * 5.0f) - 2;
    if (step == 0) step = 1;
    deg = std::clamp(deg + step, 0, 9);
    if (slot % 4 == 0) {  // snap to the nearest chord tone
      int best = deg, bestD = 99;
      for (int d = deg - 3; d <= deg + 3; ++d)
        for (int c : chord)
          if (((scaleSemis(d, s.minor) - c) % 12 + 12) % 12 == 0 && std::abs(d - deg) < bestD) { best = d; bestD = std::abs(d - deg); }
      deg = best;
    }
    if (cadence && slot == 4) deg = 7;
    out.push_back({static_cast<float>(bar * 4) + static_cast<float>(slot) * 0.5f, static_cast<float>(len) * 0.5f, deg});
  }
}

// The melody of the whole form. A section that comes back keeps its first two bars and varies
// its last two, and the song's last bar lands on the tonic so the loop resolves into its start.
std::vector<Note> melody(const Song& s) {
  std::vector<Note> out;
  std::map<char, int> seen;
  int deg = 4;
  for (size_t p = 0; p < s.form.size(); ++p) {
    const char letter = s.form[p];
    const int again = seen[letter]++;
    const auto& prog = s.progressions.at(letter);
    for (int b = 0; b < 4; ++b) {
      const uint32_t seed = s.seed * 977u + static_cast<uint32_t>(letter) * 131u + static_cast<uint32_t>(b) * 17u +
                            (b >= 2 ? static_cast<uint32_t>(again) * 7919u : 0u);
      const bool last = p + 1 == s.form.size() && b == 3;
      melodyBar(s, prog[static_cast<size_t>(b)], static_cast<int>(p) * 4 + b, seed, last, deg, out);
    }
  }
  return out;
}

std::vector<Chord> chordsOf(const Song& s) {
  std::vector<Chord> bars;
  for (char letter : s.form)
    for (const Chord& c : s.progressions.at(letter)) bars.push_back(c);
  return bars;
}

void drums(const Song& s, Loop& loop, int bar, char section) {
  for (int beat = 0; beat < 4; ++beat) {
    const float t = static_cast<float>(bar * 4 + beat);
    const uint32_t id = static_cast<uint32_t>(bar * 8 + beat);
    switch (s.style) {
      case Style::Menu:
        if (section == 'C') break;  // the breakdown: no drums
        if (beat % 2 == 0) loop.add(kick(0.3f), t, 0.45f, 0.0f);
        if (beat % 2 == 1) loop.add(snare(id, 1.0f), t, 0.2f, -0.1f);
        loop.add(shaker(id), t + 0.5f, 0.18f, 0.4f);
        loop.add(shaker(id + 4), t, 0.1f, 0.4f);
        break;
      case Style::Meadow:
        if (beat % 2 == 0 || (beat == 3 && bar % 2 == 1)) loop.add(kick(0.6f), t + (beat == 3 ? 0.5f : 0.0f), 0.6f, 0.0f);
        if (beat % 2 == 1) loop.add(snare(id, 0.0f), t, 0.4f, -0.1f);
        loop.add(hat(id, 0.02f), t + 0.5f, 0.22f, 0.35f);
        loop.add(hat(id + 4, 0.012f), t, 0.12f, 0.35f);
        break;
      case Style::Winter:
        if (beat == 0) loop.add(kick(0.4f), t, 0.45f, 0.0f);
        if (beat == 2 && section != 'C') loop.add(snare(id, 0.7f), t, 0.25f, -0.1f);
        loop.add(sleighBells(id), t, 0.07f, 0.45f);
        loop.add(sleighBells(id + 4), t + 0.5f, 0.04f, 0.45f);
        break;
    }
  }
}

void accompany(const Song& s, Loop& loop, int bar, const Chord& chord, char section) {
  const float bs = loop.beatSeconds();
  const float bar0 = static_cast<float>(bar * 4);
  const float rootHz = midiHz(static_cast<float>(s.root - 24 + chord[0]));
  switch (s.style) {
    case Style::Menu:
      for (int c : chord) loop.add(pad(midiHz(static_cast<float>(s.root - 12 + c)), bs * 3.8f), bar0, 0.3f, c % 2 ? 0.3f : -0.3f);
      for (int beat : {0, 2}) loop.add(bass(rootHz, bs * 1.8f, true), bar0 + static_cast<float>(beat), 0.42f, 0.0f);
      if (section == 'D' || section == 'B') {
        for (int k = 0; k < 8; ++k) {  // a marimba arpeggio in eighths
          const int tone = chord[static_cast<size_t>(k) % chord.size()] + (k >= 4 ? 12 : 0);
          loop.add(marimba(midiHz(static_cast<float>(s.root + tone)), bs * 0.5f), bar0 + static_cast<float>(k) * 0.5f, 0.16f, k % 2 ? 0.45f : -0.45f);
        }
      }
      break;
    case Style::Meadow:
      for (int beat = 0; beat < 4; ++beat) {
        const float hz = beat == 2 ? rootHz * 1.4983f : rootHz;
        loop.add(bass(hz, bs * 0.45f, false), bar0 + static_cast<float>(beat), 0.5f, 0.0f);
        for (size_t k = 0; k < chord.size(); ++k) {  // an off-beat strum, string after string
          const float hz2 = midiHz(static_cast<float>(s.root - 12 + chord[k] + (k == 0 ? 12 : 0)));
          loop.add(pluck(hz2, bs * 0.4f, 0.8f, static_cast<uint32_t>(bar * 16 + beat * 4) + static_cast<uint32_t>(k)),
                   bar0 + static_cast<float>(beat) + 0.5f + 0.02f * static_cast<float>(k), 0.16f, -0.35f);
        }
      }
      break;
    case Style::Winter:
      for (int c : chord) loop.add(pad(midiHz(static_cast<float>(s.root - 12 + c)), bs * 3.8f), bar0, 0.28f, c % 2 ? 0.35f : -0.35f);
      for (int beat : {0, 2}) loop.add(bass(beat ? rootHz * 1.4983f : rootHz, bs * 0.8f, false), bar0 + static_cast<float>(beat), 0.5f, 0.0f);
      if (section != 'A') {
        for (int k = 0; k < 8; ++k) {
          const int tone = chord[static_cast<size_t>(k) % chord.size()] + 12 + (k >= 4 ? 12 : 0);
          loop.add(celesta(midiHz(static_cast<float>(s.root + tone)), bs * 0.5f), bar0 + static_cast<float>(k) * 0.5f, 0.1f, k % 2 ? 0.5f : -0.5f);
        }
      }
      break;
  }
}

Buffer leadNote(const Song& s, float hz, float len, char section) {
  switch (s.style) {
    case Style::Menu: return marimba(hz, len);
    case Style::Meadow: return section == 'C' ? pluck(hz, len, 0.9f, 7) : whistleLead(hz, len);
    default: return celesta(hz, len);
  }
}

Stereo render(const Song& s) {
  const int bars = static_cast<int>(s.form.size()) * 4;
  Loop loop(s.bpm, bars);
  const float bs = loop.beatSeconds();
  const std::vector<Chord> chords = chordsOf(s);
  for (const Note& n : melody(s)) {
    const char section = s.form[static_cast<size_t>(n.beat / 16.0f)];
    const float hz = midiHz(static_cast<float>(s.root + s.leadShift + scaleSemis(n.degree, s.minor)));
    loop.add(leadNote(s, hz, n.len * bs, section), n.beat, s.style == Style::Meadow ? 0.3f : 0.36f, 0.15f);
  }
  for (int bar = 0; bar < bars; ++bar) {
    const char section = s.form[static_cast<size_t>(bar / 4)];
    accompany(s, loop, bar, chords[static_cast<size_t>(bar)], section);
    drums(s, loop, bar, section);
  }
  return loop.finish(s.style == Style::Winter ? 0.3f : 0.22f);
}

Chord triad(int root, bool minor) { return {root, root + (minor ? 3 : 4), root + 7}; }

Song songOf(const std::string& name) {
  const int I = 0, ii = 2, iii = 4, IV = 5, V = 7, vi = 9;
  if (name == "menu") {  // C major, 100 BPM: 28 bars, 67 s
    return {Style::Menu, 100, 60, false, 12, 3,
            {{'A', {triad(I, false), triad(vi, true), triad(IV, false), triad(V, false)}},
             {'B', {triad(IV, false), triad(V, false), triad(iii, true), triad(vi, true)}},
             {'C', {triad(ii, true), triad(V, false), triad(I, false), triad(vi, true)}},
             {'D', {triad(IV, false), triad(ii, true), triad(V, false), triad(V, false)}}},
            "ABACBDA"};
  }
  if (name == "meadow") {  // G major, 128 BPM: 36 bars, 67.5 s
    return {Style::Meadow, 128, 67, false, 0, 8,
            {{'A', {triad(I, false), triad(V, false), triad(vi, true), triad(IV, false)}},
             {'B', {triad(IV, false), triad(I, false), triad(ii, true), triad(V, false)}},
             {'C', {triad(vi, true), triad(IV, false), triad(I, false), triad(V, false)}},
             {'D', {triad(IV, false), triad(V, false), triad(iii, true), triad(vi, true)}}},
            "AABCABDCA"};
  }
  // winter: D minor, 88 BPM: 24 bars, 65 s
  return {Style::Winter, 88, 62, true, 12, 21,
          {{'A', {triad(0, true), triad(8, false), triad(3, false), triad(10, false)}},
           {'B', {triad(5, true), triad(0, true), triad(8, false), triad(7, false)}},
           {'C', {triad(8, false), triad(10, false), triad(0, true), triad(7, false)}}},
          "ABACBA"};
}

}  // namespace

std::vector<std::string> songNames() { return {"menu", "meadow", "winter"}; }

Stereo makeSong(const std::string& name) { return render(songOf(name)); }

}  // namespace snd
