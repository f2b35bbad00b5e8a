// tirachinas_mixdown: what a player hears, measured. Plays level replays headless through the
// game and renders its mix to WAV files with their peak, loudness and time spent clipping, or
// measures every sound file against its role's level. See docs/art.md.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ClipTable.h"
#include "LevelList.h"
#include "MatchMix.h"
#include "Sonogram.h"
#include "Roles.h"
#include "WavFile.h"
#include "app/AssetFolder.h"

namespace {

constexpr const char* kUsage =
    "Usage: tirachinas_mixdown [--levels 1-5,9] [--out DIR] [--markdown] [--check]\n"
    "       tirachinas_mixdown --clips [--markdown] [--check]\n"
    "       tirachinas_mixdown --spectrograms DIR [--before ASSETS]\n"
    "Plays each level's replay headless and writes the game's mix to DIR/NNN.wav (32-bit float\n"
    "stereo; default DIR: build/mixdown), with a table of peak, loudness and time clipping. --clips\n"
    "measures every sound and music file instead. --check: exit 1 when a goal is missed.\n"
    "--spectrograms draws the music's and ten effects' spectrograms into DIR, each under the same\n"
    "file of the assets folder ASSETS (the files before a change) when given.\n";

// A dozen levels of both maps: the first, abilities, tank chains, the largest
// collapses and the last of each map.
constexpr const char* kDozen = "1,8,13,19,23,35,39,42,50,59,79,84";

// An empty `spectrograms` means that mode is off; `before` matters only with it, and `out` only
// when replays are rendered.
struct Args {
  std::set<int> levels;
  std::string out = "build/mixdown";
  std::string spectrograms, before;
  bool clips = false, markdown = false, check = false;
};

// An option that takes a value matches only when another argument follows, so a trailing "--out"
// falls through to the last branch and is refused. `v` only peeks at that argument; the extra ++i
// is what consumes it.
bool ParseArgs(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string k = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (k == "--clips") a.clips = true;
    else if (k == "--markdown") a.markdown = true;
    else if (k == "--check") a.check = true;
    else if (k == "--levels" && v && ltools::ParseLevels(v, a.levels)) ++i;
    else if (k == "--out" && v) a.out = argv[++i];
    else if (k == "--spectrograms" && v) a.spectrograms = argv[++i];
    else if (k == "--before" && v) a.before = argv[++i];
    else return false;
  }
  // Fills in the default here, so Replays can count on a list that was chosen either way.
  if (a.levels.empty()) ltools::ParseLevels(kDozen, a.levels);
  return true;
}

// Markdown rows or aligned columns, from one list of cells.
void Row(bool markdown, const std::vector<std::string>& cells) {
  if (markdown) {
    std::string line = "|";
    for (const std::string& c : cells) line += " " + c + " |";
    std::printf("%s\n", line.c_str());
    return;
  }
  std::string line;
  // The first column is 32 wide and left-aligned, the others 10 wide and right-aligned. A cell is
  // cut at 63 characters by the buffer, and one wider than its column pushes the rest of its line
  // to the right.
  for (size_t k = 0; k < cells.size(); ++k) {
    char b[64];
    std::snprintf(b, sizeof b, k == 0 ? "%-32s" : "%10s", cells[k].c_str());
    line += b;
  }
  std::printf("%s\n", line.c_str());
}

void Rule(bool markdown, size_t columns) {
  // Only Markdown needs a separator under the header. `columns` must equal the header's cell
  // count; the first column is left to its default alignment and the others are aligned right, to
  // suit numbers.
  if (!markdown) return;
  std::string line = "|";
  for (size_t k = 0; k < columns; ++k) line += k == 0 ? "---|" : "---:|";
  std::printf("%s\n", line.c_str());
}

// `v` with `decimals` places.
std::string F(double v, int decimals = 1) {
  // The precision is passed as an argument, so F(3.14159, 2) gives "3.14".
  char b[32];
  std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return b;
}

// Measures everything once, then prints each table from the same ClipTables. Returns 2 when
// measuring fails and 1 only when --check is given and a goal is missed. Missed goals go to
// stderr, which keeps stdout to the tables alone.
int Clips(const Args& a, const std::string& assets) {
  mixdown::ClipTables t;
  std::string error;
  if (!mixdown::MeasureClips(assets, &t, &error)) {
    std::fprintf(stderr, "tirachinas_mixdown: %s\n", error.c_str());
    return 2;
  }
  const std::vector<std::string> head = {"file", "role", "target", "LUFS", "500 Hz", "loss", "dBTP", "end dB", "s", "centroid Hz", "150-500 Hz %"};
  Row(a.markdown, head);
  Rule(a.markdown, head.size());
  for (const mixdown::ClipRow& r : t.clips) {
    // A file without a role still gets a row, with dashes for the role and its target; this flag
    // also guards each dereference of the optional below.
    const bool known = r.role.has_value();
    Row(a.markdown, {r.file, known ? snd::levelOf(*r.role).name : "-", known ? F(snd::levelOf(*r.role).lufs) : "-",
                     F(r.level), F(r.phone), F(r.phone - r.level), F(r.truePeakDb),
                     r.role == snd::Role::Music ? "loop" : F(r.endDb), F(r.seconds, 2), F(r.centroidHz, 0), F(100 * r.lowMids, 0)});
  }
  std::printf("\n");
  const std::vector<std::string> musicHead = {"music", "loudness range LU", "parts most alike", "seam"};
  Row(a.markdown, musicHead);
  Rule(a.markdown, musicHead.size());
  for (const mixdown::ClipRow& r : t.clips)
    if (r.role == snd::Role::Music) Row(a.markdown, {r.file, F(r.loudnessRange), F(r.partsAlike, 2), F(r.seam, 2)});
  std::printf("\n");
  const std::vector<std::string> takesHead = {"sound", "takes", "most alike"};
  Row(a.markdown, takesHead);
  Rule(a.markdown, takesHead.size());
  // A sound with a single take has no other take to be compared with, so it gets no row.
  for (const mixdown::TakeRow& r : t.takes)
    if (r.takes > 1) Row(a.markdown, {r.sound, std::to_string(r.takes), F(r.mostAlike, 2)});
  std::printf("\n");
  const std::vector<std::string> stingHead = {"sting", "over", "its key", "clash %"};
  Row(a.markdown, stingHead);
  Rule(a.markdown, stingHead.size());
  for (const mixdown::StingRow& r : t.stings) Row(a.markdown, {r.sting, r.music, r.key, F(100 * r.clash, 0)});
  // Impacts and breaks are compared separately, so `closest` is about two materials within one
  // kind.
  for (const char* kind : {"impact", "break"}) {
    float closest = 0;
    const std::vector<mixdown::MaterialRow> materials = mixdown::Materials(t.clips, kind, &closest);
    std::printf("\n");
    const std::vector<std::string> bandsHead = {std::string(kind) + " (dB)", "0.5-1k", "1-2k", "2-4k", "4-8k", "8-16k"};
    Row(a.markdown, bandsHead);
    Rule(a.markdown, bandsHead.size());
    for (const mixdown::MaterialRow& m : materials) {
      std::vector<std::string> cells = {m.material};
      for (float b : m.bands) cells.push_back(F(b));
      Row(a.markdown, cells);
    }
    std::printf("\nclosest two materials differ by %.1f dB in some band\n", static_cast<double>(closest));
  }
  const std::vector<std::string> problems = mixdown::ClipProblems(t);
  for (const std::string& p : problems) std::fprintf(stderr, "goal missed: %s\n", p.c_str());
  // Problems are printed with or without --check, which changes only the exit code.
  return a.check && !problems.empty() ? 1 : 0;
}

// Renders, saves and measures one level at a time, printing its row at once. A level that cannot
// be played ends the run with 2, leaving later levels undone, whereas a missed goal is only
// remembered in `missed` so that the table is completed first.
int Replays(const Args& a, const std::string& assets) {
  const std::vector<std::string> head = {"level", "s", "sounds", "peak dB", "dBTP", "unlimited", "LUFS", "500 Hz",
                                         "music", "effects", "fx-music", "limit ms", "clip ms", "busiest 2 s"};
  Row(a.markdown, head);
  Rule(a.markdown, head.size());
  bool missed = false;
  // The set gives ascending order and drops repeats: "5,1-3,2" runs 1, 2, 3, 5.
  for (int level : a.levels) {
    char name[32];
    std::snprintf(name, sizeof name, "/levels/%03d.replay.json", level);
    std::ifstream in(assets + name);
    // With exceptions turned off, an absent or malformed file gives a discarded value instead of a
    // throw. It is tested before RenderReplay, so `error` is then still empty and the message
    // reads "no replay".
    const nlohmann::json replay = nlohmann::json::parse(in, nullptr, false);
    mixdown::MatchMix mix;
    std::string error;
    if (replay.is_discarded() || !mixdown::RenderReplay(replay, &mix, &error)) {
      std::fprintf(stderr, "tirachinas_mixdown: level %d: %s\n", level, error.empty() ? "no replay" : error.c_str());
      return 2;
    }
    // The buffer that held the replay's path is reused here, after its last use: level 7 becomes
    // "/007.wav".
    std::snprintf(name, sizeof name, "/%03d.wav", level);
    snd::writeFloatWav(a.out + name, mix.left, mix.right);
    const mixdown::MixReport r = mixdown::Measure(mix);
    if (r.clippingMs > 0) std::fprintf(stderr, "goal missed: level %d clips for %.0f ms\n", level, r.clippingMs);
    // The limit itself passes: -1.00 dBTP is accepted and -0.80 is reported.
    if (r.truePeakDb > mixdown::kMostTruePeakDb)
      std::fprintf(stderr, "goal missed: level %d reaches %.2f dBTP\n", level, static_cast<double>(r.truePeakDb));
    missed = missed || r.clippingMs > 0 || r.truePeakDb > mixdown::kMostTruePeakDb;
    // The "fx-music" cell is a difference of loudnesses: effects at -20 and music at -24 give 4.0,
    // so a positive number means the effects are louder.
    Row(a.markdown, {std::to_string(level), F(mix.seconds), std::to_string(mix.soundsStarted), F(r.peakDb),
                     F(r.truePeakDb, 2), F(r.preLimiterPeakDb), F(r.lufs), F(r.phoneLufs), F(r.musicLufs),
                     F(r.effectsLufs), F(r.effectsLufs - r.musicLufs), F(r.limitingMs, 0), F(r.clippingMs, 0),
                     mix.busiest + " " + std::to_string(mix.busiestStarts) + " (" + std::to_string(mix.busiestTakes) + " takes)"});
  }
  return a.check && missed ? 1 : 0;
}

}  // namespace

// Exit codes are 2 for bad arguments, no assets folder or failed work, 1 for a goal missed under
// --check, and 0 otherwise.
int main(int argc, char** argv) {
  Args a;
  if (!ParseArgs(argc, argv, a)) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  // The mix is rendered here, never played: SDL only decodes, so no sound card is needed.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string assets = app::FindAssetFolder().found;
  if (assets.empty()) {
    std::fprintf(stderr, "tirachinas_mixdown: no assets folder found\n");
    return 2;
  }
  // Tested first, so --spectrograms wins over --clips, and --check has no effect on it.
  if (!a.spectrograms.empty()) {
    std::string error;
    if (mixdown::WriteSpectrograms(assets, a.before, a.spectrograms, &error)) return 0;
    std::fprintf(stderr, "tirachinas_mixdown: %s\n", error.c_str());
    return 2;
  }
  return a.clips ? Clips(a, assets) : Replays(a, assets);
}
