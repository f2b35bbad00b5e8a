/*
 * Collects notes and channel settings as timed events, then plays them through FluidSynth into a
 * stereo buffer. Score's methods only append, in any order of time; render sorts a copy and
 * alternates between synthesizing up to an event's sample and applying that event. The constructor
 * keeps the path only if the file opens, which is what ok() reports, so callers should check it
 * before rendering.
 */
#include "Soundfont.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace snd {

namespace {
enum Kind { Program, Control, Bend, NoteOff, NoteOn };
}  // namespace

void Score::instrument(int channel, int bank, int preset, int volume, int pan, int reverb) {
  // Set-up lands at time 0 whenever it is called, so a second call for a channel replaces the
  // first from the start instead of changing instrument midway.
  events_.push_back({0, 0, Program, channel, bank, preset});
  // Controllers 7, 10, 91 and 93 are volume, pan, reverb send and chorus send.
  for (auto [cc, v] : {std::pair{7, volume}, std::pair{10, pan}, std::pair{91, reverb}, std::pair{93, 0}})
    events_.push_back({0, 1, Control, channel, cc, v});
}

// A negative start moves to 0 and keeps its full length: at -0.1 with len 0.5 sounds from 0 to
// 0.5. Velocity stops at 1 because MIDI reads a note-on of velocity 0 as a note-off.
void Score::note(int channel, double at, double len, int key, int velocity) {
  at = std::max(0.0, at);
  const int k = std::clamp(key, 0, 127), v = std::clamp(velocity, 1, 127);
  events_.push_back({at, 4, NoteOn, channel, k, v});
  // Order 3 puts the note-off before a note-on at the same time, so a repeated key is struck again
  // and not silenced at once.
  events_.push_back({at + len, 3, NoteOff, channel, k, 0});
  end_ = std::max(end_, at + len);
}

void Score::control(int channel, double at, int controller, int value) {
  events_.push_back({std::max(0.0, at), 2, Control, channel, controller, std::clamp(value, 0, 127)});
}

void Score::bend(int channel, double at, float amount) {
  // Maps to MIDI's 14-bit range around its centre: -1 gives 1, 0 gives 8192 and 1 gives 16383.
  const int v = static_cast<int>(std::lround(8192 + std::clamp(amount, -1.0f, 1.0f) * 8191));
  events_.push_back({std::max(0.0, at), 2, Bend, channel, v, 0});
}

std::string Soundfont::defaultPath() {
  const char* env = std::getenv("TIRACHINAS_SOUNDFONT");
  return env && *env ? env : "/usr/share/sounds/sf2/FluidR3_GM.sf2";
}

Soundfont::Soundfont(std::string path) {
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
    path_ = std::move(path);
  }
}

Stereo Soundfont::render(const Score& score, double seconds, float hallSize, float hallLevel) const {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setnum(settings, "synth.gain", 0.25);
  fluid_settings_setint(settings, "synth.polyphony", 1024);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.reverb.active", 1);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setnum(settings, "synth.reverb.room-size", hallSize);
  fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
  fluid_settings_setnum(settings, "synth.reverb.width", 1.0);
  fluid_settings_setnum(settings, "synth.reverb.level", hallLevel);
  fluid_synth_t* synth = new_fluid_synth(settings);
  const int font = fluid_synth_sfload(synth, path_.c_str(), 1);
  std::vector<Score::Event> events = score.events();
  // Stable, so events equal in time and order keep the order they were added in, and the later of
  // two settings wins.
  std::stable_sort(events.begin(), events.end(), [](const Score::Event& a, const Score::Event& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
  Stereo out;
  const size_t total = static_cast<size_t>(seconds * kRate);
  out.left.assign(total, 0.0f);
  out.right.assign(total, 0.0f);
  size_t done = 0;
  auto renderTo = [&](size_t until) {
    while (done < until) {
      const int n = static_cast<int>(std::min<size_t>(until - done, 4096));
      fluid_synth_write_float(synth, n, out.left.data() + done, 0, 1, out.right.data() + done, 0, 1);
      done += static_cast<size_t>(n);
    }
  };
  for (const Score::Event& e : events) {
    // Times round to the nearest sample, so 0.5 s is sample 22050. Events past the end stop at
    // total and are applied after the last sample, where they are not heard.
    renderTo(std::min(total, static_cast<size_t>(std::llround(e.at * kRate))));
    switch (e.kind) {
      case Program: fluid_synth_program_select(synth, e.channel, font, static_cast<unsigned>(e.a), static_cast<unsigned>(e.b)); break;
      case Control: fluid_synth_cc(synth, e.channel, e.a, e.b); break;
      case Bend: fluid_synth_pitch_bend(synth, e.channel, e.a); break;
      case NoteOff: fluid_synth_noteoff(synth, e.channel, e.a); break;
      default: fluid_synth_noteon(synth, e.channel, e.a, e.b); break;
    }
  }
  // Fills the rest after the last event, where releases and reverb ring out.
  renderTo(total);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return out;
}

}  // namespace snd
