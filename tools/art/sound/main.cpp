// Makes every sound effect into assets/sounds and the music loops as WAV files for the Vorbis
// encoder, each at its role's level, and prints the table of what it made. The music and the
// stings are played by the recorded instruments of a General MIDI SoundFont.
// Usage: sound_generator <project root> <music wav folder> [part of a name: only those files]
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "Analysis.h"
#include "Effects.h"
#include "Loudness.h"
#include "Music.h"
#include "Roles.h"
#include "WavFile.h"

namespace {

// Works in three passes once the arguments and the SoundFont have been checked. The first trims,
// levels and writes the wanted effects in place, so the second compares the takes as they were
// written. The third makes the songs one at a time, levels them and measures how their parts
// differ. Both writing passes hand the levelled sound to printRow, whose columns must stay in step
// with the headings main prints first. The exit code is 2 for missing arguments and 1 for a
// missing SoundFont or role.
void printRow(const std::string& file, const snd::RoleLevel& role, const snd::Channels& c, float limit) {
  std::vector<snd::Buffer> high;
  for (const snd::Buffer* b : c) high.push_back(snd::highPassed(*b, snd::kPhoneHighPassHz));
  snd::Channels h;
  // Pointers are taken only after high has stopped growing, because a push_back may move the
  // buffers and leave earlier pointers dangling.
  for (const snd::Buffer& b : high) h.push_back(&b);
  const bool music = role.role == snd::Role::Music;
  // Music is measured over its whole length, effects by their loudest moment, so quiet tails don't
  // pull a short sound's figure down.
  const float level = music ? snd::integratedLufs(c) : snd::momentaryMaxLufs(c);
  const float phone = music ? snd::integratedLufs(h) : snd::momentaryMaxLufs(h);
  // The loss column is phone minus level: -14 LUFS that drops to -20 after the high-pass prints as
  // -6.0.
  std::printf("%-24s %-10s %6.1f %7.1f %7.1f %6.1f %6.1f %7.1f %6.2f %6.1f\n", file.c_str(), role.name,
              static_cast<double>(role.lufs), static_cast<double>(level), static_cast<double>(phone),
              static_cast<double>(phone - level), static_cast<double>(snd::truePeakDb(c)),
              static_cast<double>(snd::endPeakDb(c)), static_cast<double>(c[0]->size()) / snd::kRate,
              static_cast<double>(limit));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <project root> <music wav folder>\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1], musicDir = argv[2], only = argc > 3 ? argv[3] : "";
  const snd::Soundfont font(snd::Soundfont::defaultPath());
  if (!font.ok()) {
    std::fprintf(stderr, "sound_generator: no SoundFont at %s (apt-get install fluid-soundfont-gm)\n",
                 snd::Soundfont::defaultPath().c_str());
    return 1;
  }
  const auto wanted = [&](const std::string& name) { return name.find(only) != std::string::npos; };
  std::printf("%-24s %-10s %6s %7s %7s %6s %6s %7s %6s %6s\n", "file", "role", "target", "LUFS", "500Hz", "loss",
              "dBTP", "end dB", "sec", "limit");
  // Every effect is made even when a filter is given, while songs are filtered before they are
  // made.
  std::vector<snd::Effect> made = snd::makeEffects(font);
  for (snd::Effect& e : made) {
    if (!wanted(e.name)) continue;
    const auto role = snd::roleOf(e.name);
    if (!role) {
      std::fprintf(stderr, "sound_generator: no role for %s\n", e.name.c_str());
      return 1;
    }
    const snd::RoleLevel& level = snd::levelOf(*role);
    // Levelling comes after these two steps because both change the samples it measures; done
    // later, they could move the file off its target.
    snd::removeDc(e.sound);
    snd::endInSilence(e.sound, 0.04f);
    const float limit = snd::normalise({&e.sound}, true, snd::Measure::Momentary, level.lufs, snd::kTruePeakCeiling);
    snd::writeWav(root + "/assets/sounds/" + e.name + ".wav", e.sound);
    printRow(e.name + ".wav", level, snd::played(e.sound), limit);
    if (*role == snd::Role::Explosion)
      std::printf("  %.0f %% of its energy at 150-500 Hz\n", 100.0 * static_cast<double>(snd::bandShare(snd::played(e.sound), 150, 500)));
  }
  // How alike each sound's takes are, the most alike pair.
  for (const snd::Effect& e : made) {
    const int takes = snd::takesOf(e.name);
    // Only the unnumbered name reports, so a group prints one line. That name is contained in its
    // takes' names, so a filter that passes it has passed them in the first pass too.
    if (takes < 2 || !wanted(e.name) || std::isdigit(static_cast<unsigned char>(e.name.back()))) continue;
    float most = -1;
    for (int a = 0; a < takes; ++a)
      for (int b = a + 1; b < takes; ++b) {
        const auto find = [&](int k) -> const snd::Buffer& {
          // Take 0 has the plain name and take k the suffix k + 1: three takes of hit are hit,
          // hit_2 and hit_3.
          const std::string n = k == 0 ? e.name : e.name + "_" + std::to_string(k + 1);
          for (const snd::Effect& f : made) if (f.name == n) return f.sound;
          return e.sound;
        };
        most = std::max(most, snd::takeLikeness(find(a), find(b)));
      }
    std::printf("%-24s takes %d, most alike %.2f\n", e.name.c_str(), takes, static_cast<double>(most));
  }
  for (const std::string& song : snd::songNames()) {
    if (!wanted(song)) continue;
    snd::Stereo s = snd::makeSong(font, song);
    const snd::RoleLevel& level = snd::levelOf(snd::Role::Music);
    const float limit = snd::normalise({&s.left, &s.right}, false, snd::Measure::Integrated, level.lufs, snd::kTruePeakCeiling);
    snd::writeWav(musicDir + "/" + song + ".wav", s.left, &s.right);
    printRow(song + ".wav", level, {&s.left, &s.right}, limit);
    const snd::Channels both{&s.left, &s.right};
    // Every name from songNames() must have a form, since the result is dereferenced at once.
    const std::vector<snd::Groove> parts = snd::grooves(both, *snd::songForm(song));
    std::printf("  centroid %.0f Hz, loudness range %.1f LU, seam %.2f, parts most alike %.2f:", 
                static_cast<double>(snd::centroidHz(both)), static_cast<double>(snd::loudnessRange(both, true)),
                static_cast<double>(snd::seamStep(both)), static_cast<double>(snd::mostAlikeParts(parts)));
    for (size_t a = 0; a < parts.size(); ++a)
      for (size_t b = a + 1; b < parts.size(); ++b)
        std::printf(" %c%c %.2f", parts[a].part, parts[b].part, static_cast<double>(snd::grooveCorrelation(parts[a], parts[b])));
    const snd::SongForm& form = *snd::songForm(song);
    // Rounded down to whole samples, so phrase starts never run ahead of the exact time.
    const size_t phrase = static_cast<size_t>(form.barSeconds() * snd::SongForm::kBarsPerPhrase * snd::kRate);
    std::printf("\n  parts:");
    for (size_t p = 0; p < form.form.size(); ++p) {
      // Only the end is held to the song's length, so each phrase must start within the song. The
      // slices are copied because the meter takes whole buffers.
      const snd::Buffer l(s.left.begin() + static_cast<long>(p * phrase), s.left.begin() + static_cast<long>(std::min(s.left.size(), (p + 1) * phrase)));
      const snd::Buffer r(s.right.begin() + static_cast<long>(p * phrase), s.right.begin() + static_cast<long>(std::min(s.right.size(), (p + 1) * phrase)));
      std::printf(" %c %.1f", form.form[p], static_cast<double>(snd::integratedLufs({&l, &r})));
    }
    std::printf("\n");
  }
  return 0;
}
