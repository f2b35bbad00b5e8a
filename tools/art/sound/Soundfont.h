#pragma once
// Recorded instruments: a score of General MIDI notes played through a SoundFont of sampled
// instruments (FluidSynth), rendered offline to a stereo buffer. Everything is sample-exact and
// deterministic: the same score renders to the same samples.
#include <memory>
#include <string>
#include <vector>

#include "Synth.h"

namespace snd {

struct Stereo {
  Buffer left, right;
};

// General MIDI's drum channel (the tenth).
constexpr int kDrums = 9;

class Score {
 public:
  // What a channel plays: a bank and preset of the SoundFont (bank 128 is the drum kits), its
  // volume (0..127), its place from left (0) to right (127) and how much it sends to the hall.
  void instrument(int channel, int bank, int preset, int volume = 100, int pan = 64, int reverb = 40);
  // A note `len` seconds long from `at` seconds, velocity 1..127.
  void note(int channel, double at, double len, int key, int velocity);
  void control(int channel, double at, int controller, int value);
  // Pitch bend from -1 to 1 (two semitones either way).
  void bend(int channel, double at, float amount);
  double end() const { return end_; }

  struct Event {
    double at;
    int order;  // at one time: set-up first, then bends and controls, note-offs, note-ons
    int kind, channel, a, b;
  };
  const std::vector<Event>& events() const { return events_; }

 private:
  std::vector<Event> events_;
  double end_ = 0;
};

class Soundfont {
 public:
  // The General MIDI SoundFont the art tools render with; the environment variable
  // TIRACHINAS_SOUNDFONT names another.
  static std::string defaultPath();
  explicit Soundfont(std::string path);
  bool ok() const { return !path_.empty(); }
  // Renders `score` for `seconds` (its notes' release rings on as far as that goes).
  Stereo render(const Score& score, double seconds, float hallSize = 0.5f, float hallLevel = 0.6f) const;

 private:
  std::string path_;
};

}  // namespace snd
