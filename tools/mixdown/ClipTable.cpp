/*
 * Decodes the game's sounds and music, measures them, and turns the figures into lines naming the
 * goals that are missed. MeasureClips comes first: it adds a row per file to the tables and keeps
 * the decoded channels by file stem, because the takes and stings named in the catalogue are
 * compared on samples, not on rows. ClipProblems and Materials then work from the rows alone,
 * without decoder or files. Rows are appended, so tables that already hold some keep them, and
 * after a failure they hold what was measured before it.
 */
#include "ClipTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Analysis.h"
#include "Loudness.h"
#include "Songs.h"
#include "engine/core/Files.h"
#include "engine/platform/SdlAudio.h"

namespace mixdown {

namespace {

// The extension is matched with its dot and by case. A folder that cannot be opened sets `ec` and
// gives an empty list, not an exception.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& ext) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    if (e.path().extension() == ext) names.push_back(e.path().filename().string());
  }
  // Directory order is unspecified; sorting keeps rows and problem lines in the same order from
  // run to run.
  std::sort(names.begin(), names.end());
  return names;
}

// Both channels have the same length, with full scale at 1.0.
struct Decoded {
  snd::Buffer left, right;
};

// Fills the row and hands the samples over through `out`. On failure only `error` is written.
bool Measure(eng::AudioDevice& decoder, const std::string& assets, const std::string& file, ClipRow* row, Decoded* out,
             std::string* error) {
  const std::string path = assets + "/" + file;
  auto bytes = eng::ReadFile(path);
  std::string why;
  void* sample = bytes ? decoder.Decode(*bytes, &why) : nullptr;
  if (!sample) {
    *error = path + ": " + (bytes ? "cannot be decoded: " + why : "cannot be read");
    return false;
  }
  const eng::SampleView v = decoder.Samples(sample);
  snd::Buffer l(v.frames), r(v.frames);
  double sumL = 0, sumR = 0;
  // The data is interleaved left, right. Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5.
  for (size_t i = 0; i < v.frames; ++i) {
    l[i] = static_cast<float>(v.data[2 * i]) / 32768.0f;
    r[i] = static_cast<float>(v.data[2 * i + 1]) / 32768.0f;
    sumL += l[i];
    sumR += r[i];
  }
  // The view `v` reads from the decoded sample, so the channels are copied out before it is freed;
  // only the frame count is used afterwards.
  decoder.Free(sample);
  const std::string stem = std::filesystem::path(file).stem().string();
  row->file = file;
  row->role = snd::roleOf(stem);
  const bool music = row->role == snd::Role::Music;
  const snd::Buffer hl = snd::highPassed(l, snd::kPhoneHighPassHz), hr = snd::highPassed(r, snd::kPhoneHighPassHz);
  // Level and phone level use the same meter for a given role, so their difference is just what
  // the high-pass takes away: -20 against -23.5 is a loss of 3.5 LU.
  row->level = music ? snd::integratedLufs({&l, &r}) : snd::momentaryMaxLufs({&l, &r});
  row->phone = music ? snd::integratedLufs({&hl, &hr}) : snd::momentaryMaxLufs({&hl, &hr});
  row->truePeakDb = snd::truePeakDb({&l, &r});
  row->endDb = snd::endPeakDb({&l, &r});
  row->seconds = static_cast<double>(v.frames) / decoder.rate();
  row->bands = snd::phoneBandsDb({&l, &r});
  // The larger channel mean is taken, so opposite offsets in the two channels cannot cancel out.
  // The max with 1 gives an empty file 0 instead of a division by zero.
  row->dc = static_cast<float>(std::max(std::fabs(sumL), std::fabs(sumR)) / std::max<double>(1, static_cast<double>(v.frames)));
  const snd::Channels both{&l, &r};
  row->centroidHz = snd::centroidHz(both);
  row->lowMids = snd::bandShare(both, 150, 500);
  if (music) {
    row->loudnessRange = snd::loudnessRange(both, true);
    row->seam = snd::seamStep(both);
    // A song without a form keeps partsAlike at 0, which meets the goal in ClipProblems.
    if (const snd::SongForm* form = snd::songForm(stem)) row->partsAlike = snd::mostAlikeParts(snd::grooves(both, *form));
  }
  out->left = std::move(l);
  out->right = std::move(r);
  return true;
}

using Decodings = std::map<std::string, Decoded>;  // by name without folder or extension

// Each sound that the catalogue gives further recordings, with them.
void MeasureTakes(const nlohmann::json& catalogue, const Decodings& sounds, std::vector<TakeRow>* rows) {
  // A missing key or a wrong type throws here; MeasureClips catches it and reports the catalogue.
  for (const auto& [name, mix] : catalogue.at("sonidos").items()) {
    std::vector<const snd::Buffer*> takes;
    if (sounds.count(name)) takes.push_back(&sounds.at(name).left);
    for (const auto& v : mix.value("variantes", nlohmann::json::array()))
      if (sounds.count(v.get<std::string>())) takes.push_back(&sounds.at(v.get<std::string>()).left);
    // Names without a decoded file are not counted, so a row can have 0 takes. With fewer than two
    // there is no pair and mostAlike stays 0.
    TakeRow row{name, static_cast<int>(takes.size()), 0};
    for (size_t a = 0; a < takes.size(); ++a)
      for (size_t b = a + 1; b < takes.size(); ++b) row.mostAlike = std::max(row.mostAlike, snd::takeLikeness(*takes[a], *takes[b]));
    rows->push_back(row);
  }
}

// The stings that each map plays (the lists' own, or the map's recordings of them) against the
// map's music.
void MeasureStings(const nlohmann::json& catalogue, const Decodings& sounds, const Decodings& music, std::vector<StingRow>* rows) {
  // Only names whose role is Jingle are kept from the three lists; a name found in two of them
  // gives two rows per map.
  std::vector<std::string> stings;
  for (const char* list : {"audios", "audiosEfectos", "audiosVictoria"})
    for (const auto& n : catalogue.at(list))
      if (snd::roleOf(n.get<std::string>()) == snd::Role::Jingle) stings.push_back(n.get<std::string>());
  const auto& maps = catalogue.at("musicaMapas");
  // Optional, and it may be shorter than the list of maps: entry m belongs to map m, and a map
  // beyond its end plays the lists' own stings.
  const nlohmann::json own = catalogue.value("audiosMapas", nlohmann::json::array());
  for (size_t m = 0; m < maps.size(); ++m) {
    const std::string song = maps[m].get<std::string>();
    if (!music.count(song)) continue;
    const Decoded& tune = music.at(song);
    const auto musicClasses = snd::pitchClasses({&tune.left, &tune.right});
    // The loop against itself: how much its own passing notes rub, for comparison.
    rows->push_back({song, song, snd::keyName(musicClasses), snd::clashWith(musicClasses, musicClasses)});
    for (const std::string& sting : stings) {
      const std::string heard = m < own.size() && own[m].contains(sting) ? own[m][sting].get<std::string>() : sting;
      if (!sounds.count(heard)) continue;
      // The clash is taken from the sting's left channel against the pitch classes of the whole
      // tune.
      rows->push_back({heard, song, snd::keyName(musicClasses), snd::clashWith(snd::pitchClasses({&sounds.at(heard).left}), musicClasses)});
    }
  }
}

// The goals of the files beyond their levels.
constexpr float kMostAlikeTakes = 0.85f;   // takes of one sound, once their pitch is set aside
// Counts the sound itself, so two variants in the catalogue are enough.
constexpr int kLeastTakes = 3;
constexpr float kMusicLeastRange = 5.0f;   // LU of short-term loudness range
constexpr float kMostAlikeParts = 0.8f;    // the onset patterns of two parts of a loop
constexpr float kMusicPhoneLoss = 2.5f;    // LU lost through the phone stand-in
constexpr float kExplosionLowMids = 0.15f;
constexpr float kMostClash = 0.1f;         // of a sting's pitch energy against its map's music

// A further recording of a sound of the mix ("wood_impact_2"), by the catalogue's variants.
bool IsTake(const std::string& stem, const std::vector<TakeRow>& takes) {
  // With the sound "wood_impact", "wood_impact_2" is a take, while "wood_impact" itself and
  // "wood_impact_far" are not: the stem must go on after an underscore and end in a digit.
  for (const TakeRow& t : takes)
    if (stem != t.sound && stem.rfind(t.sound + "_", 0) == 0 && std::isdigit(static_cast<unsigned char>(stem.back()))) return true;
  return false;
}

// One decimal, so callers scale small fractions first: 0.853 is passed as 85.3 to be shown as a
// percentage.
std::string Fixed(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", static_cast<double>(v));
  return b;
}

}  // namespace

bool MeasureClips(const std::string& assets, ClipTables* tables, std::string* error) {
  auto decoder = eng::SdlAudio::Open(error, eng::SdlAudio::Output::DecodeOnly);
  if (!decoder) return false;
  Decodings sounds, music;
  for (const auto& [folder, ext] : {std::pair{"sounds", ".wav"}, std::pair{"music", ".ogg"}}) {
    for (const std::string& name : FilesIn(assets + "/" + folder, ext)) {
      ClipRow row;
      Decoded d;
      if (!Measure(*decoder, assets, std::string(folder) + "/" + name, &row, &d, error)) return false;
      // The role, levels and bands are in the row; the samples go to the map of their own folder,
      // so a sound and a song may share a stem.
      tables->clips.push_back(row);
      (folder == std::string("music") ? music : sounds)[std::filesystem::path(name).stem().string()] = std::move(d);
    }
  }
  std::ifstream in(assets + "/catalogue.json");
  // With exceptions off, a missing or malformed file gives a discarded value, which the next test
  // turns into an error.
  const nlohmann::json catalogue = nlohmann::json::parse(in, nullptr, false);
  if (catalogue.is_discarded() || !catalogue.is_object()) {
    *error = assets + "/catalogue.json: cannot be read as JSON";
    return false;
  }
  try {
    MeasureTakes(catalogue, sounds, &tables->takes);
    MeasureStings(catalogue, sounds, music, &tables->stings);
  } catch (const nlohmann::json::exception& e) {
    *error = assets + "/catalogue.json: " + e.what();
    return false;
  }
  return true;
}

// Rows come out in the fixed order of the materials, and a material without a file is left out.
// With fewer than two there is nothing to compare and `closest` stays at 1e9.
std::vector<MaterialRow> Materials(const std::vector<ClipRow>& rows, const std::string& kind, float* closest) {
  std::vector<MaterialRow> out;
  for (const char* material : {"wood", "stone", "glass", "ice"}) {
    const std::string file = "sounds/" + std::string(material) + "_" + kind + ".wav";
    for (const ClipRow& r : rows)
      if (r.file == file) out.push_back({material, r.bands});
  }
  *closest = 1e9f;
  for (size_t a = 0; a < out.size(); ++a)
    for (size_t b = a + 1; b < out.size(); ++b) {
      // Two materials are as far apart as their most different band: differences of 1, 4 and 2 dB
      // count as 4. If another pair gives 7, `closest` is 4. Both rows need the same number of
      // bands.
      float largest = 0;
      for (size_t k = 0; k < out[a].bands.size(); ++k) largest = std::max(largest, std::fabs(out[a].bands[k] - out[b].bands[k]));
      *closest = std::min(*closest, largest);
    }
  return out;
}

// Lines come in the order takes, clips, stings.
std::vector<std::string> ClipProblems(const ClipTables& tables) {
  std::vector<std::string> out;
  // The goal level of the breaks, not a measured one, so the break files do not shift the verdict
  // on the music.
  const float breaks = snd::levelOf(snd::Role::Break).lufs;
  std::map<std::string, int> takesOf;  // every sound of the catalogue's mix, and how many takes
  for (const TakeRow& t : tables.takes) {
    takesOf[t.sound] = t.takes;
    if (t.takes > 1 && t.mostAlike > kMostAlikeTakes)
      out.push_back(t.sound + ": two of its takes are " + Fixed(t.mostAlike * 100) + " % alike once their pitch is set aside");
  }
  for (const ClipRow& r : tables.clips) {
    // Without a role there is no level to look up, so the other checks are skipped.
    if (!r.role) {
      out.push_back(r.file + ": no role, so no level to meet");
      continue;
    }
    const snd::RoleLevel& role = snd::levelOf(*r.role);
    if (r.truePeakDb > snd::kTruePeakCeiling) out.push_back(r.file + ": true peak " + Fixed(r.truePeakDb) + " dBTP");
    if (*r.role == snd::Role::Music) {
      // Positive when the music is quieter: breaks at -14 and music at -24 give 10 LU.
      const float below = breaks - r.level;
      if (below < snd::kMusicBelowLeast || below > snd::kMusicBelowMost)
        out.push_back(r.file + ": " + Fixed(below) + " LU under the breaks");
      if (r.seconds < 60) out.push_back(r.file + ": comes round within a minute");
      // Shown in thousandths because Fixed would print 0.0024 as 0.0; this way it reads 2.4/1000.
      if (r.dc > 1e-3f) out.push_back(r.file + ": DC offset " + Fixed(r.dc * 1000) + "/1000 of full scale");
      if (r.level - r.phone > kMusicPhoneLoss)
        out.push_back(r.file + ": " + Fixed(r.level - r.phone) + " LU quieter through the phone stand-in");
      if (r.loudnessRange < kMusicLeastRange) out.push_back(r.file + ": loudness range " + Fixed(r.loudnessRange) + " LU");
      if (r.partsAlike > kMostAlikeParts)
        out.push_back(r.file + ": two of its parts keep one groove (onset patterns " + Fixed(r.partsAlike * 100) + " % alike)");
      if (r.seam > 1) out.push_back(r.file + ": steps " + Fixed(r.seam) + " times the usual step where it joins its start");
      // The checks below are for effects only; a loop has no ending to fall silent and its level
      // is judged against the breaks.
      continue;
    }
    if (r.endDb > snd::kEndCeiling) out.push_back(r.file + ": ends at " + Fixed(r.endDb) + " dBFS");
    // Effects of gameplay roles are held to their level after the high-pass, within the tolerance
    // either way.
    if (role.gameplay && std::fabs(r.phone - role.lufs) > snd::kPhoneTolerance)
      out.push_back(r.file + ": " + Fixed(r.phone) + " LUFS through the phone stand-in, the " + role.name + " level is " +
                    Fixed(role.lufs));
    if (*r.role == snd::Role::Explosion && r.lowMids < kExplosionLowMids)
      out.push_back(r.file + ": " + Fixed(r.lowMids * 100) + " % of its energy at 150-500 Hz");
    // The sounds that a collapse repeats: impacts, breaks and knock-outs, each in several takes.
    const std::string stem = std::filesystem::path(r.file).stem().string();
    const bool repeated = *r.role == snd::Role::Impact || *r.role == snd::Role::Break || *r.role == snd::Role::Knockout;
    // Further takes are skipped, since the main sound answers for the whole set. A sound the
    // catalogue does not list reads as 0 in takesOf and is reported as 1, its own file.
    if (repeated && !IsTake(stem, tables.takes) && takesOf[stem] < kLeastTakes)
      out.push_back(r.file + ": " + std::to_string(std::max(1, takesOf[stem])) + " take(s), a sound a collapse repeats needs " +
                    std::to_string(kLeastTakes));
  }
  // Rows where sting and music are the same are the loop's comparison with itself, not a sting to
  // judge.
  for (const StingRow& s : tables.stings)
    if (s.sting != s.music && s.clash > kMostClash)
      out.push_back("sounds/" + s.sting + ".wav: " + Fixed(s.clash * 100) + " % of its pitch energy a semitone from the notes of " +
                    s.music + "'s tonic chord (" + s.key + ")");
  return out;
}

}  // namespace mixdown
