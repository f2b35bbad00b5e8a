// The three music loops and the stings of each map, written here as scores and played by
// recorded instruments (Soundfont.h). Each loop is built from four-bar parts that differ in
// instruments and groove: a quiet part, a fuller one, a break, with a drum fill where one part
// hands over to another. The melody walks by scale steps and lands on chord tones on the strong
// beats; a part that comes back keeps its first two bars and varies its last two; the last bar
// lands on the tonic so that the loop resolves into its start.
#include "Music.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Biquad.h"
#include "Songs.h"

namespace snd {

namespace {

struct Chord {
  int root;  // semitones above the tonic
  bool minor;
};
Chord M(int root) { return {root, false}; }
Chord m(int root) { return {root, true}; }

// What a channel plays: General MIDI bank and preset, volume, place (0 left, 127 right), hall.
struct Voice {
  int channel, bank, preset, volume, pan, reverb;
};

enum class Comp { Strum, Arpeggio, Block, None };

// One part's arrangement, bar by bar. Patterns have a step for each sixteenth of the bar: '.'
// is a rest, a digit strikes with that strength (1 soft, 9 hard). The bass line reads r (root),
// f (fifth), o (octave), t (third), upper case for an accent.
struct Groove {
  std::vector<std::pair<int, std::string>> drums;  // General MIDI drum key and its pattern
  std::vector<std::pair<int, std::string>> fill;   // the drums of the bar that hands over
  int compChannel = -1;
  Comp comp = Comp::None;
  std::string compSteps;
  int colorChannel = -1;                             // a second accompaniment, arpeggiated
  std::string colorSteps;
  int colorOctave = 0;
  std::string bass;
  int padChannel = -1;                               // chords held over the bar
  int leadChannel = -1;
  int leadBusy = 1;                                  // 0 sparse, 1 flowing, 2 busy
  int leadOctave = 1;                                // octaves above the tonic's
  float dynamics = 1;                                // scales every strength
};

struct Song {
  const SongForm* form;
  int tonic;  // MIDI note of the tonic near middle C
  bool minor;
  uint32_t seed;
  int bassChannel;
  std::vector<Voice> voices;
  std::map<char, std::vector<Chord>> chords;  // four bars for each part
  std::map<char, Groove> grooves;
  // Who plays the stings: the tune, its doubling an octave up, the chord, and the cymbal.
  int stingLead = 0, stingDouble = -1, stingChord = 2, stingCymbal = 49;
};

constexpr int kSteps = 16;

uint32_t mix(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
  h ^= h >> 15; h *= 0x2C1B3C6Du; h ^= h >> 12;
  return h;
}
// -1..1, the same for the same key: the small unevenness of a player, identical on every pass.
float wobble(uint32_t key) { return static_cast<float>(mix(key, 0x5bd1e995u) & 0xFFFF) / 32767.5f - 1.0f; }

int scaleSemis(int degree, bool minor) {
  static const int major[] = {0, 2, 4, 5, 7, 9, 11}, natural[] = {0, 2, 3, 5, 7, 8, 10};
  const int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  return (minor ? natural : major)[degree - oct * 7] + 12 * oct;
}

std::vector<int> triad(const Chord& c) { return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7}; }

class Writer {
 public:
  Writer(const Song& s, Score& score) : s_(s), score_(score), beat_(60.0 / s.form->bpm) {}

  // The whole form once, from `offsetBeats`.
  void pass(double offsetBeats) {
    offset_ = offsetBeats;
    std::map<char, int> seen;
    int deg = 4;
    const std::string& form = s_.form->form;
    for (size_t p = 0; p < form.size(); ++p) {
      const char part = form[p];
      const int again = seen[part]++;
      const Groove& g = s_.grooves.at(part);
      const char next = form[(p + 1) % form.size()];
      for (int b = 0; b < SongForm::kBarsPerPhrase; ++b) {
        const int bar = static_cast<int>(p) * SongForm::kBarsPerPhrase + b;
        const Chord& chord = s_.chords.at(part)[static_cast<size_t>(b)];
        const Chord& nextChord = b + 1 < SongForm::kBarsPerPhrase ? s_.chords.at(part)[static_cast<size_t>(b + 1)]
                                                                 : s_.chords.at(next)[0];
        const bool handsOver = b == SongForm::kBarsPerPhrase - 1 && (next != part || !g.fill.empty());
        drums(bar, handsOver && !g.fill.empty() ? g.fill : g.drums, g.dynamics);
        comp(bar, g, chord);
        color(bar, g, chord);
        bassLine(bar, g, chord, nextChord);
        pad(bar, g, chord);
        const bool cadence = p + 1 == form.size() && b == SongForm::kBarsPerPhrase - 1;
        const uint32_t seed = mix(mix(s_.seed, static_cast<uint32_t>(part)), static_cast<uint32_t>(b) * 17u +
                                                                               (b >= 2 ? static_cast<uint32_t>(again) * 7919u : 0u));
        lead(bar, g, chord, seed, cadence, deg);
      }
    }
  }

 private:
  double at(int bar, double step) const {
    return offset_ * beat_ + (bar * SongForm::kBeatsPerBar + step / 4.0) * beat_;
  }
  int velocity(char c, float dynamics, uint32_t key) const {
    const int d = c >= '1' && c <= '9' ? c - '0' : (c >= 'A' && c <= 'Z' ? 8 : 5);
    return static_cast<int>(std::lround((22 + 11 * d) * dynamics + 5 * wobble(key)));
  }
  // Each note a few milliseconds early or late, as a player plays it.
  void play(int channel, int bar, double step, double lenSteps, int key, int vel, float loose = 1) {
    const uint32_t id = mix(mix(static_cast<uint32_t>(channel), static_cast<uint32_t>(bar)), static_cast<uint32_t>(step * 8 + key));
    const double t = at(bar, step) + 0.006 * loose * wobble(id);
    score_.note(channel, t, lenSteps * beat_ / 4.0, key, vel);
  }
  // How many steps until the next strike of the pattern (or the end of the bar).
  static int held(const std::string& steps, size_t from) {
    size_t k = from + 1;
    while (k < steps.size() && steps[k] == '.') ++k;
    return static_cast<int>(k - from);
  }

  void drums(int bar, const std::vector<std::pair<int, std::string>>& kit, float dynamics) {
    for (const auto& [key, steps] : kit)
      for (size_t k = 0; k < steps.size(); ++k)
        if (steps[k] != '.') play(kDrums, bar, static_cast<double>(k), 1, key, velocity(steps[k], dynamics, static_cast<uint32_t>(bar * 64 + key + k)), 0.5f);
  }

  // Chord tones spread over an octave and a half in the instrument's middle register.
  std::vector<int> voicing(const Chord& c, int octave) const {
    std::vector<int> notes;
    for (int t : triad(c)) notes.push_back(s_.tonic - 12 + 12 * octave + ((t % 12) + 12) % 12);
    std::sort(notes.begin(), notes.end());
    notes.push_back(notes.front() + 12);
    return notes;
  }

  void comp(int bar, const Groove& g, const Chord& c) {
    if (g.comp == Comp::None) return;
    const std::vector<int> notes = voicing(c, 0);
    int arp = 0;
    for (size_t k = 0; k < g.compSteps.size(); ++k) {
      const char ch = g.compSteps[k];
      if (ch == '.') continue;
      const int vel = velocity(ch, g.dynamics, static_cast<uint32_t>(bar * 16 + k));
      const double len = std::min(held(g.compSteps, k), 4) * 0.9;
      if (g.comp == Comp::Arpeggio) {
        static const int order[] = {0, 2, 1, 3, 2, 1};
        play(g.compChannel, bar, static_cast<double>(k), len * 1.6, notes[static_cast<size_t>(order[arp++ % 6])], vel);
        continue;
      }
      // A strum runs down on the beat and up between beats, one string after another.
      const bool up = k % 4 != 0 && g.comp == Comp::Strum;
      for (size_t n = 0; n < notes.size(); ++n) {
        const size_t i = up ? notes.size() - 1 - n : n;
        const double spread = g.comp == Comp::Strum ? 0.045 * static_cast<double>(n) : 0.0;
        play(g.compChannel, bar, static_cast<double>(k) + spread, len, notes[i], vel - (up ? 10 : 0) - static_cast<int>(n) * 2);
      }
    }
  }

  void color(int bar, const Groove& g, const Chord& c) {
    if (g.colorChannel < 0) return;
    const std::vector<int> notes = voicing(c, 1 + g.colorOctave);
    static const int order[] = {0, 1, 2, 3, 2, 1, 0, 2};
    int n = 0;
    for (size_t k = 0; k < g.colorSteps.size(); ++k) {
      if (g.colorSteps[k] == '.') continue;
      play(g.colorChannel, bar, static_cast<double>(k), std::min(held(g.colorSteps, k), 4) * 1.5,
           notes[static_cast<size_t>(order[n++ % 8])], velocity(g.colorSteps[k], g.dynamics, static_cast<uint32_t>(bar * 32 + k)));
    }
  }

  void bassLine(int bar, const Groove& g, const Chord& c, const Chord& next) {
    const int root = s_.tonic - 24 + ((c.root % 12) + 12) % 12;
    for (size_t k = 0; k < g.bass.size(); ++k) {
      const char ch = g.bass[k];
      if (ch == '.') continue;
      int key = root;
      switch (ch | 0x20) {
        case 'f': key = root + 7; break;
        case 'o': key = root + 12; break;
        case 't': key = root + (c.minor ? 3 : 4); break;
        case 'a': key = s_.tonic - 24 + ((next.root % 12) + 12) % 12 - 1; break;  // a step into the next bar
        default: break;
      }
      play(s_.bassChannel, bar, static_cast<double>(k), held(g.bass, k) * 0.85, key,
           velocity(ch, g.dynamics, static_cast<uint32_t>(bar * 16 + k)), 0.6f);
    }
  }

  void pad(int bar, const Groove& g, const Chord& c) {
    if (g.padChannel < 0) return;
    for (int key : voicing(c, 1)) play(g.padChannel, bar, 0, 15.6, key, static_cast<int>(70 * g.dynamics), 0.3f);
  }

  // One bar of melody: a rhythm of the part's kind, pitches walking by steps and landing on a
  // chord tone on the strong beats; `deg` carries the walk from bar to bar.
  void lead(int bar, const Groove& g, const Chord& chord, uint32_t seed, bool cadence, int& deg) {
    if (g.leadChannel < 0) return;
    static const std::vector<std::string> rhythms[3] = {
        {"8.......6.......", "8...........6...", "8.......6...5..."},
        {"8...6...7.6.....", "8.6...6.7...6...", "8.....6.7...6...", "8...6.6...7.6..."},
        {"8.6.7.6.8.676...", "8.676.6.7.6.7.6.", "86.6.7..8.6.7.6."}};
    Noise r(seed);
    const auto& set = rhythms[g.leadBusy];
    const std::string rh = cadence ? "8...6...8......." : set[static_cast<size_t>(r.uniform() * 0.999f * static_cast<float>(set.size()))];
    const std::vector<int> tones = triad(chord);
    for (size_t k = 0; k < rh.size(); ++k) {
      if (rh[k] == '.') continue;
      int step = static_cast<int>(r.uniform() * 5.0f) - 2;
      if (step == 0) step = 1;
      deg = std::clamp(deg + step, 0, 9);
      if (k % 8 == 0) {  // on the strong beats, the nearest chord tone
        int best = deg, bestD = 99;
        for (int d = deg - 3; d <= deg + 3; ++d)
          for (int t : tones)
            if (((scaleSemis(d, s_.minor) - t) % 12 + 12) % 12 == 0 && std::abs(d - deg) < bestD) {
              best = d;
              bestD = std::abs(d - deg);
            }
        deg = best;
      }
      if (cadence && k == 8) deg = 7;
      const int key = s_.tonic + 12 * (g.leadOctave - 1) + scaleSemis(deg, s_.minor);
      play(g.leadChannel, bar, static_cast<double>(k), held(rh, k) * 0.92, key,
           velocity(rh[k], g.dynamics, static_cast<uint32_t>(bar * 16 + k + 7)));
    }
  }

  const Song& s_;
  Score& score_;
  double beat_;
  double offset_ = 0;
};

Song menuSong() {
  Song s{songForm("menu"), 65, false, 3, 3, {}, {}, {}};
  s.voices = {{0, 0, 73, 96, 72, 50},   // flute
              {1, 0, 9, 84, 50, 60},    // glockenspiel
              {2, 0, 24, 104, 40, 40},  // nylon-string guitar
              {3, 0, 32, 84, 64, 20},   // acoustic bass
              {4, 0, 48, 60, 84, 70},   // strings
              {5, 0, 46, 96, 96, 60},   // harp
              {kDrums, 128, 40, 100, 64, 30}};  // brush kit
  const int I = 0, ii = 2, iii = 4, IV = 5, V = 7, vi = 9;
  s.chords = {{'A', {M(I), m(vi), M(IV), M(V)}},
              {'B', {M(IV), M(V), m(iii), m(vi)}},
              {'C', {m(ii), M(V), M(I), m(vi)}},
              {'D', {M(IV), m(ii), M(V), M(V)}}};
  Groove a;  // quiet: the guitar off the beat, the glockenspiel singing over a shaker
  a.comp = Comp::Block, a.compChannel = 2, a.compSteps = "..5...4...5...4.";
  a.bass = "r.......f.......", a.padChannel = 4, a.leadChannel = 1, a.leadBusy = 0, a.leadOctave = 2, a.dynamics = 0.95f;
  a.drums = {{70, "..3...3...3...3."}};
  Groove b;  // fuller: three-three-two everywhere, the flute
  b.drums = {{36, "7.....6.7......."}, {37, "...5.....5...5.."}, {70, "3.3.3.3.3.3.3.3."}};
  b.fill = {{36, "7.....6.7......."}, {37, "...5.....5......"}, {45, "...........5.5.."}, {47, "..............66"}};
  b.comp = Comp::Strum, b.compChannel = 2, b.compSteps = "6..5..5.6..5..5.";
  b.bass = "R..r..f.R..r..f.", b.padChannel = 4, b.leadChannel = 0, b.leadBusy = 1, b.leadOctave = 2;
  Groove c;  // the break: no drums, the harp rolling under the glockenspiel
  c.colorChannel = 5, c.colorSteps = "6.4.5.4.6.4.5.4.", c.padChannel = 4;
  c.bass = "r...............", c.leadChannel = 1, c.leadBusy = 0, c.leadOctave = 2, c.dynamics = 1.0f;
  Groove d;  // fullest: a backbeat with claps, sixteenth tambourine, an eighth-note bass, a busy flute
  d.drums = {{36, "8.......8.6....."}, {39, "....8.......8..."}, {54, "3535353535353535"}};
  d.fill = {{36, "8.......8......."}, {39, "....8..........."}, {45, "........6.6."}, {50, "............7777"}};
  d.comp = Comp::Strum, d.compChannel = 2, d.compSteps = "6...6...6...6...";
  d.bass = "R.o.R.o.R.o.F.o.", d.padChannel = 4, d.colorChannel = 1, d.colorSteps = "5.......4.......", d.colorOctave = 1;
  d.leadChannel = 0, d.leadBusy = 2, d.leadOctave = 2;
  s.grooves = {{'A', a}, {'B', b}, {'C', c}, {'D', d}};
  return s;
}

Song meadowSong() {
  Song s{songForm("meadow"), 67, false, 8, 3, {}, {}, {}};
  s.voices = {{0, 0, 75, 100, 70, 45},    // pan flute
              {1, 0, 110, 96, 58, 45},    // fiddle
              {2, 0, 105, 100, 42, 30},   // banjo
              {3, 0, 32, 88, 64, 15},     // acoustic bass
              {4, 0, 21, 72, 86, 40},     // accordion
              {5, 16, 25, 88, 96, 40},    // mandolin
              {kDrums, 128, 0, 96, 64, 25}};  // standard kit
  const int I = 0, ii = 2, iii = 4, IV = 5, V = 7, vi = 9;
  s.chords = {{'A', {M(I), M(V), m(vi), M(IV)}},
              {'B', {M(IV), M(I), m(ii), M(V)}},
              {'C', {m(vi), M(IV), M(I), M(V)}},
              {'D', {M(IV), M(V), m(iii), m(vi)}}};
  Groove a;  // the verse: boom-chick, the banjo's roll, the pan flute
  a.drums = {{36, "7.......7......."}, {37, "....5.......5..."}};
  a.comp = Comp::Arpeggio, a.compChannel = 2, a.compSteps = "5.3.4.3.5.3.4.3.";
  a.bass = "R.......F.......", a.leadChannel = 0, a.leadBusy = 1, a.dynamics = 0.72f, a.leadOctave = 2;
  Groove b;  // the chorus, off the beat: open hats and the accordion between the beats, the fiddle
  b.drums = {{36, "7...6...7...6..."}, {46, "..6...6...6...6."}, {39, "....6.......6..."}};
  b.fill = {{36, "7...6...7...6..."}, {46, "..6...6...6....."}, {38, "............7577"}};
  b.comp = Comp::Block, b.compChannel = 4, b.compSteps = "..6...6...6...6.";
  b.bass = "R.o.f.o.R.o.f.o.", b.leadChannel = 1, b.leadBusy = 2, b.leadOctave = 1;
  Groove c;  // the break: wood blocks in three-three-two and the banjo alone
  c.drums = {{76, "6..5..6.6..5..6."}};
  c.comp = Comp::Block, c.compChannel = 2, c.compSteps = "6..5..5.6..5..5.";
  c.bass = "r.....r.r.....r.", c.leadChannel = 0, c.leadBusy = 0, c.dynamics = 0.6f, c.leadOctave = 2;
  Groove d;  // the bridge, half time: one kick, one snare, the mandolin's tremolo, the accordion held
  d.drums = {{36, "7..............."}, {38, "........7......."}, {69, "3333333333333333"}};
  d.fill = {{36, "7..............."}, {38, "........7.5.6.77"}};
  d.colorChannel = 5, d.colorSteps = "4444444444444444", d.padChannel = 4;
  d.bass = "R...............", d.leadChannel = 1, d.leadBusy = 0, d.dynamics = 0.85f, d.leadOctave = 1;
  s.grooves = {{'A', a}, {'B', b}, {'C', c}, {'D', d}};
  s.stingLead = 1, s.stingDouble = 0, s.stingChord = 2, s.stingCymbal = 49;
  return s;
}

Song winterSong() {
  Song s{songForm("winter"), 62, true, 21, 3, {}, {}, {}};
  s.voices = {{0, 0, 8, 104, 70, 60},    // celesta
              {1, 0, 60, 92, 54, 60},    // French horns
              {2, 0, 46, 96, 88, 60},    // harp
              {3, 0, 45, 96, 64, 40},    // pizzicato strings
              {4, 0, 48, 60, 40, 75},    // strings
              {5, 0, 10, 100, 80, 60},   // music box
              {kDrums, 128, 48, 96, 64, 40}};  // orchestra kit
  s.chords = {{'A', {m(0), M(8), M(3), M(10)}},
              {'B', {m(5), m(0), M(8), M(7)}},
              {'C', {M(8), M(10), m(0), M(7)}}};
  Groove a;  // quiet: the music box over the harp and the strings, a triangle on the bar
  a.colorChannel = 2, a.colorSteps = "5.....4.....4...", a.padChannel = 4;
  a.bass = "r...............", a.leadChannel = 5, a.leadBusy = 0, a.leadOctave = 2, a.dynamics = 1.0f;
  a.drums = {{81, "5..............."}};
  Groove b;  // fuller: the horns over a pizzicato march, bells in eighths
  b.drums = {{36, "7.......7......."}, {38, "....6.......6..."}, {54, "3.3.3.3.3.3.3.3."}};
  b.fill = {{36, "7.......7......."}, {38, "....6.......6.66"}, {54, "3.3.3.3.3.3."}};
  b.comp = Comp::Arpeggio, b.compChannel = 3, b.compSteps = "6.4.5.4.6.4.5.4.";
  b.bass = "R...R...R...R...", b.padChannel = 4, b.leadChannel = 1, b.leadBusy = 1, b.leadOctave = 1;
  Groove c;  // a lighter dance: the celesta runs, plucks in three-three-two, a triangle off the beat
  c.drums = {{36, "6.....5........."}, {81, "..5...5...5...5."}};
  c.comp = Comp::Arpeggio, c.compChannel = 3, c.compSteps = "5..3..5..3..5.3.";
  c.bass = "r.....r.........", c.leadChannel = 0, c.leadBusy = 2, c.leadOctave = 2, c.dynamics = 0.85f;
  s.grooves = {{'A', a}, {'B', b}, {'C', c}};
  s.stingLead = 1, s.stingDouble = 0, s.stingChord = 2, s.stingCymbal = 81;
  return s;
}

Song songOf(const std::string& name) {
  if (name == "menu") return menuSong();
  if (name == "meadow") return meadowSong();
  return winterSong();
}

void setUp(const Song& s, Score& score) {
  for (const Voice& v : s.voices) score.instrument(v.channel, v.bank, v.preset, v.volume, v.pan, v.reverb);
}

// The tone a phone's speaker needs: less of the lows it cannot play (they only take headroom),
// a little more presence. Run over two copies of the loop and the second kept, so the filters'
// state wraps round too.
void master(Buffer& b) {
  Biquad f[3] = {Biquad::make(Biquad::Kind::HighPass, 45, 0.7071, kRate),
                 Biquad::make(Biquad::Kind::LowShelf, 250, 0.7071, kRate, -5),
                 Biquad::make(Biquad::Kind::HighShelf, 3000, 0.7071, kRate, 3)};
  for (int pass = 0; pass < 2; ++pass)
    for (float& x : b) {
      float y = x;
      for (Biquad& s : f) y = s(y);
      if (pass == 1) x = y;
    }
}

// Each channel loses its mean, which for a loop is exactly its DC.
void removeMean(Buffer& b) {
  double mean = 0;
  for (float x : b) mean += x;
  mean /= static_cast<double>(std::max<size_t>(1, b.size()));
  for (float& x : b) x -= static_cast<float>(mean);
}

// The notes of the key's pentatonic scale: no two a semitone apart, so nothing in a sting rubs
// against the music's own notes.
int pentatonic(int degree, bool minor) {
  static const int major[] = {0, 2, 4, 7, 9}, minorScale[] = {0, 3, 5, 7, 10};
  const int oct = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
  return (minor ? minorScale : major)[degree - oct * 5] + 12 * oct;
}

void writeSting(const Song& s, Sting kind, Score& score) {
  const int top = s.tonic + 12;
  const auto tune = [&](double at, double len, int key, int vel) {
    score.note(s.stingLead, at, len, key, vel);
    if (s.stingDouble >= 0) score.note(s.stingDouble, at, len, key + 12, vel - 12);
  };
  const auto chord = [&](double at, double len, int vel) {
    int n = 0;
    for (int t : {0, 7, 12, s.minor ? 15 : 16, 19}) score.note(s.stingChord, at + 0.03 * n++, len, s.tonic - 12 + t, vel);
    score.note(s.bassChannel, at, len, s.tonic - 24, vel);
  };
  switch (kind) {
    case Sting::Stars: {  // the tally: up the tonic chord, the chord rings under the last note
      const int degrees[] = {0, 2, 3, 5};
      for (int k = 0; k < 4; ++k) tune(0.1 * k, k == 3 ? 0.9 : 0.12, top + pentatonic(degrees[k], s.minor), 96);
      chord(0.3, 0.9, 84);
      score.note(kDrums, 0.3, 0.5, s.stingCymbal, 70);
      break;
    }
    case Sting::Lost: {  // falling away, the last note sinking
      const int degrees[] = {4, 3, 1, 0};
      for (int k = 0; k < 4; ++k) tune(0.38 * k, k == 3 ? 1.1 : 0.32, s.tonic + pentatonic(degrees[k], s.minor), 84);
      // The last note sinks a little, less than a semitone, as it fades.
      for (int b = 0; b <= 10; ++b) score.bend(s.stingLead, 1.4 + 0.07 * b, -0.012f * static_cast<float>(b));
      score.note(s.stingChord, 1.14, 1.2, s.tonic - 12, 70);
      score.note(s.bassChannel, 1.14, 1.2, s.tonic - 24, 80);
      break;
    }
    default: {  // "level cleared": one note more for each star, the last held over the chord
      const int stars = static_cast<int>(kind) - static_cast<int>(Sting::Win1) + 1;
      static const int lines[3][4] = {{3, 5, 0, 0}, {2, 3, 5, 0}, {0, 2, 3, 5}};
      const int count = stars + 1;
      for (int k = 0; k < count; ++k) {
        const bool last = k == count - 1;
        tune(0.12 * k, last ? 0.8 : 0.1, top + pentatonic(lines[stars - 1][k], s.minor), last ? 110 : 96);
      }
      const double end = 0.12 * (count - 1);
      chord(end, 0.9, 70 + 12 * stars);
      score.note(kDrums, end, 0.5, s.stingCymbal, 60 + 15 * stars);
      if (stars == 3)
        for (int k = 0; k < 6; ++k) score.note(s.stingDouble >= 0 ? s.stingDouble : s.stingLead, end + 0.06 * k, 0.3, top + 12 + pentatonic(k, s.minor), 70);
      break;
    }
  }
}

}  // namespace

Buffer makeSting(const Soundfont& font, const std::string& song, Sting kind) {
  const Song s = songOf(song);
  Score score;
  setUp(s, score);
  writeSting(s, kind, score);
  const Stereo st = font.render(score, score.end() + 0.6, 0.4f, 0.5f);
  Buffer mono(st.left.size());
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (st.left[i] + st.right[i]);
  return mono;
}

std::vector<std::string> songNames() {
  std::vector<std::string> names;
  for (const SongForm& f : songForms()) names.push_back(f.name);
  return names;
}

// The form is played twice in a row and the second pass is kept: it starts with what rang on
// from the end of the first, exactly as the loop sounds when it comes round, so it joins itself
// without a seam.
Stereo makeSong(const Soundfont& font, const std::string& name) {
  const Song s = songOf(name);
  const double beats = s.form->seconds() / (60.0 / s.form->bpm);
  Score score;
  setUp(s, score);
  Writer w(s, score);
  w.pass(0);
  w.pass(beats);
  const size_t len = static_cast<size_t>(std::lround(s.form->seconds() * kRate));
  Stereo two = font.render(score, 2 * s.form->seconds() + 0.01);
  Stereo out{Buffer(two.left.begin() + static_cast<long>(len), two.left.begin() + static_cast<long>(2 * len)),
             Buffer(two.right.begin() + static_cast<long>(len), two.right.begin() + static_cast<long>(2 * len))};
  for (Buffer* b : {&out.left, &out.right}) {
    master(*b);
    removeMean(*b);
  }
  return out;
}

}  // namespace snd
