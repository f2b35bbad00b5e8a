#include "Music.h"

#include <cmath>

namespace snd {

namespace {

struct Song {
  float bpm;
  int root;  // MIDI note of the key's tonic
  std::vector<std::vector<int>> chords;  // one per bar, semitones above the tonic
  int leadWave;
  bool gentle;
  uint32_t seed;
  int leadShift;  // semitones from the tonic to the melody's register
  int arpShift;   // semitones from the tonic to the arpeggio's register
};

float midiHz(float m) { return 440.0f * std::pow(2.0f, (m - 69.0f) / 12.0f); }

// Mixes notes into a loop of fixed length; anything past the end wraps to the start, so the
// loop joins without a seam.
class Loop {
 public:
  Loop(const Song& s, int bars) : song_(s) {
    beat_ = 60.0f / s.bpm * kRate;
    len_ = static_cast<size_t>(std::lround(beat_ * 4.0f * static_cast<float>(bars)));
    l_.assign(len_, 0.0f);
    r_.assign(len_, 0.0f);
  }
  size_t at(float beats) const { return static_cast<size_t>(std::lround(beats * beat_)); }
  float beatSeconds() const { return beat_ / kRate; }
  void add(const Buffer& b, float beats, float gain, float pan) {
    const size_t s0 = at(beats);
    const float gl = gain * std::sqrt(0.5f * (1.0f - pan)), gr = gain * std::sqrt(0.5f * (1.0f + pan));
    for (size_t i = 0; i < b.size(); ++i) {
      const size_t k = (s0 + i) % len_;
      l_[k] += b[i] * gl;
      r_[k] += b[i] * gr;
    }
  }
  Stereo finish(float wet) {
    Stereo out;
    for (Buffer* ch : {&l_, &r_}) {  // run the reverb over two passes and keep the second
      Buffer two(len_ * 2);
      for (size_t i = 0; i < len_ * 2; ++i) two[i] = (*ch)[i % len_];
      reverb(two, wet, ch == &l_ ? 0.055f : 0.061f, 0.45f);
      Buffer res(two.begin() + static_cast<long>(len_), two.end());
      (ch == &l_ ? out.left : out.right) = res;
    }
    return out;
  }
 private:
  const Song& song_;
  float beat_;
  size_t len_;
  Buffer l_, r_;
};

template <class F>
Buffer voice(float seconds, F f) {
  Buffer b = make(seconds);
  for (size_t i = 0; i < b.size(); ++i) b[i] = f(timeOf(i));
  return b;
}

Buffer lead(float hz, float len, int wave, bool gentle) {
  Osc o(wave, 0.3f), o2(1), vib(0);
  Svf f;
  return voice(len + 0.3f, [&](float t) {
    const float v = 1.0f + 0.006f * vib.tick(5.2f) * std::min(1.0f, t * 4);
    const float x = o.tick(hz * v) * 0.6f + o2.tick(hz * 2.0f * v) * 0.25f;
    const float env = gentle ? hit(t, 0, 0.01f, 0.35f) * 0.7f + adsr(t, len, 0.02f, 0.1f, 0.4f, 0.15f) * 0.3f
                             : adsr(t, len, 0.01f, 0.08f, 0.6f, 0.12f);
    return f.lowpass(x, gentle ? 2600.0f : 3800.0f, 1.0f) * env;
  });
}

Buffer bass(float hz, float len) {
  Osc o(1), s(0);
  Svf f;
  return voice(len + 0.1f, [&](float t) {
    return f.lowpass(o.tick(hz) * 0.7f + s.tick(hz * 0.5f) * 0.5f, 900, 1) * adsr(t, len, 0.005f, 0.12f, 0.55f, 0.06f);
  });
}

Buffer pluck(float hz, float len) {
  Osc a(2), b(2);
  Svf f;
  return voice(len + 0.2f, [&](float t) {
    const float cut = 600 + 2400 * expDecay(t, 0.08f);
    return f.lowpass(a.tick(hz) + b.tick(hz * 1.006f), cut, 1.2f) * hit(t, 0, 0.004f, 0.22f) * 0.35f;
  });
}

Buffer kick() {
  Osc o(0);
  return voice(0.35f, [&](float t) { return o.tick(lerpExp(140, 45, t / 0.12f)) * hit(t, 0, 0.001f, 0.11f); });
}

Buffer snare(uint32_t seed) {
  Noise n(seed);
  Svf f;
  Osc o(0);
  return voice(0.25f, [&](float t) {
    return f.bandpass(n.next(), 2500, 0.8f) * hit(t, 0, 0.001f, 0.05f) * 0.9f + o.tick(190) * hit(t, 0, 0.001f, 0.03f) * 0.4f;
  });
}

Buffer hat(uint32_t seed, float tau) {
  Noise n(seed);
  Svf f;
  return voice(0.12f, [&](float t) { return f.highpass(n.next(), 7000, 1) * hit(t, 0, 0.001f, tau) * 0.5f; });
}

struct Note {
  float beat, len;
  int degree;  // scale step above the tonic, may be negative or above 7
};

int scaleSemis(int degree) {
  static const int major[] = {0, 2, 4, 5, 7, 9, 11};
  const int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  return major[degree - oct * 7] + 12 * oct;
}

// A four-bar phrase: rhythms from a small set, pitches walking by steps, landing on chord
// tones on the strong beats.
std::vector<Note> phrase(const Song& s, int firstBar, uint32_t seed, bool cadence) {
  static const char* rhythms[] = {"x.x.xxx.", "x..xx.x.", "x.xxx...", "xx.xx.x.", "x...x.xx", "x.x.x..."};
  Noise r(seed);
  std::vector<Note> out;
  int deg = 4;
  for (int b = 0; b < 4; ++b) {
    const std::vector<int>& chord = s.chords[static_cast<size_t>(firstBar + b) % s.chords.size()];
    const char* rh = rhythms[static_cast<int>(r.uniform() * 5.99f)];
    if (cadence && b == 3) rh = "x.x.x...";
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
            if (((scaleSemis(d) - c) % 12 + 12) % 12 == 0 && std::abs(d - deg) < bestD) { best = d; bestD = std::abs(d - deg); }
        deg = best;
      }
      if (cadence && b == 3 && slot == 4) deg = 7;
      out.push_back({static_cast<float>((firstBar + b) * 4) + static_cast<float>(slot) * 0.5f, static_cast<float>(len) * 0.5f, deg});
    }
  }
  return out;
}

Stereo render(const Song& s) {
  const int bars = 16;
  Loop loop(s, bars);
  const float bs = loop.beatSeconds();
  std::vector<Note> melody;
  const auto a = phrase(s, 0, s.seed, false), a2 = phrase(s, 4, s.seed, true), b = phrase(s, 8, s.seed + 9, false);
  for (auto* p : {&a, &a2, &b}) melody.insert(melody.end(), p->begin(), p->end());
  for (Note n : a) { n.beat += 48; melody.push_back(n); }  // the A phrase returns at the end
  // Keep the last bar on the tonic so the loop resolves into its start.
  for (const Note& n : melody)
    loop.add(lead(midiHz(static_cast<float>(s.root + s.leadShift + scaleSemis(n.degree))), n.len * bs, s.leadWave, s.gentle), n.beat, 0.32f, 0.15f);
  for (int bar = 0; bar < bars; ++bar) {
    const auto& chord = s.chords[static_cast<size_t>(bar) % s.chords.size()];
    const float rootHz = midiHz(static_cast<float>(s.root - 24 + chord[0]));
    for (int beat = 0; beat < 4; ++beat) {
      const float hz = (beat == 2 && !s.gentle) ? rootHz * 1.4983f : rootHz;
      loop.add(bass(hz, bs * (s.gentle ? 0.9f : 0.45f)), static_cast<float>(bar * 4 + beat), 0.5f, 0.0f);
      if (!s.gentle) loop.add(bass(rootHz * 2, bs * 0.3f), static_cast<float>(bar * 4 + beat) + 0.5f, 0.22f, 0.0f);
    }
    for (int k = 0; k < 8; ++k) {  // chord arpeggio in eighths
      const int tone = chord[static_cast<size_t>(k) % chord.size()] + (k >= 4 ? 12 : 0);
      loop.add(pluck(midiHz(static_cast<float>(s.root + s.arpShift + tone)), bs * 0.5f), static_cast<float>(bar * 4) + static_cast<float>(k) * 0.5f,
               0.2f, (k % 2) ? 0.45f : -0.45f);
    }
    for (int beat = 0; beat < 4; ++beat) {
      const float t = static_cast<float>(bar * 4 + beat);
      if (beat % 2 == 0 || (!s.gentle && beat == 3 && bar % 2 == 1)) loop.add(kick(), t + (beat == 3 ? 0.5f : 0.0f), s.gentle ? 0.5f : 0.75f, 0.0f);
      if (beat % 2 == 1) loop.add(snare(static_cast<uint32_t>(bar * 4 + beat)), t, s.gentle ? 0.16f : 0.45f, -0.1f);
      loop.add(hat(static_cast<uint32_t>(bar * 8 + beat), 0.02f), t + 0.5f, s.gentle ? 0.09f : 0.24f, 0.35f);
      if (!s.gentle) loop.add(hat(static_cast<uint32_t>(bar * 8 + beat + 4), 0.012f), t, 0.14f, 0.35f);
    }
  }
  return loop.finish(0.22f);
}

}  // namespace

Stereo makeSong(const std::string& name) {
  const int I = 0, ii = 2, iii = 4, IV = 5, V = 7, vi = 9;
  auto triad = [](int r, bool minor) { return std::vector<int>{r, r + (minor ? 3 : 4), r + 7}; };
  if (name == "menu") {
    const Song s{104, 60, {triad(I, false), triad(vi, true), triad(IV, false), triad(V, false), triad(I, false), triad(vi, true),
                           triad(ii, true), triad(V, false), triad(IV, false), triad(V, false), triad(iii, true), triad(vi, true),
                           triad(IV, false), triad(ii, true), triad(V, false), triad(I, false)},
                 1, true, 3, 12, 0};
    return render(s);
  }
  const Song s{132, 67, {triad(I, false), triad(V, false), triad(vi, true), triad(IV, false), triad(I, false), triad(V, false),
                         triad(IV, false), triad(V, false), triad(vi, true), triad(IV, false), triad(I, false), triad(V, false),
                         triad(vi, true), triad(IV, false), triad(V, false), triad(I, false)},
               3, false, 8, 0, -12};
  return render(s);
}

}  // namespace snd
