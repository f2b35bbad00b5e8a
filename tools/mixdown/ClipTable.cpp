/*
 * Decodes the sound effects and music into sample buffers, reduces each file to one row of
 * measurements, and checks those rows against the level goals. MeasureClips has to run first,
 * since Materials and ClipProblems read only its rows and never open a file. A read or decode
 * failure ends the measuring, while a missed goal becomes a line of text and the checks go on.
 */
#include "ClipTable.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Loudness.h"
#include "engine/core/Files.h"
#include "engine/platform/SdlAudio.h"

namespace mixdown {

namespace {

// A folder that cannot be opened gives an empty list, not an exception. Directory order is
// unspecified, so the sort keeps the rows in the same order on every run.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& ext) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    if (e.path().extension() == ext) names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool Measure(eng::AudioDevice& decoder, const std::string& assets, const std::string& file, ClipRow* row, std::string* error) {
  const std::string path = assets + "/" + file;
  auto bytes = eng::ReadFile(path);
  std::string why;
  // Unread bytes also leave sample null, so both failures share one exit and bytes tells which
  // message fits.
  void* sample = bytes ? decoder.Decode(*bytes, &why) : nullptr;
  if (!sample) {
    *error = path + ": " + (bytes ? "cannot be decoded: " + why : "cannot be read");
    return false;
  }
  const eng::SampleView v = decoder.Samples(sample);
  snd::Buffer l(v.frames), r(v.frames);
  double sumL = 0, sumR = 0;
  for (size_t i = 0; i < v.frames; ++i) {
    // Samples are interleaved 16-bit stereo: frame i sits at 2i and 2i + 1. Dividing by 32768 maps
    // -32768 to exactly -1.
    l[i] = static_cast<float>(v.data[2 * i]) / 32768.0f;
    r[i] = static_cast<float>(v.data[2 * i + 1]) / 32768.0f;
    sumL += l[i];
    sumR += r[i];
  }
  // l and r hold copies by now; after this only the view's frame count is used.
  decoder.Free(sample);
  const std::string stem = std::filesystem::path(file).stem().string();
  row->file = file;
  row->role = snd::roleOf(stem);
  // An empty role compares unequal to Music, so a file without a role is measured as an effect and
  // left for ClipProblems to report.
  const bool music = row->role == snd::Role::Music;
  const snd::Buffer hl = snd::highPassed(l, snd::kPhoneHighPassHz), hr = snd::highPassed(r, snd::kPhoneHighPassHz);
  row->level = music ? snd::integratedLufs({&l, &r}) : snd::momentaryMaxLufs({&l, &r});
  row->phone = music ? snd::integratedLufs({&hl, &hr}) : snd::momentaryMaxLufs({&hl, &hr});
  row->truePeakDb = snd::truePeakDb({&l, &r});
  row->endDb = snd::endPeakDb({&l, &r});
  row->seconds = static_cast<double>(v.frames) / decoder.rate();
  row->bands = snd::phoneBandsDb({&l, &r});
  // The lower bound of 1 avoids dividing by zero for a clip without frames.
  row->dc = static_cast<float>(std::max(std::fabs(sumL), std::fabs(sumR)) / std::max<double>(1, static_cast<double>(v.frames)));
  return true;
}

std::string Fixed(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", static_cast<double>(v));
  return b;
}

}  // namespace

// Rows measured before a failure stay in the list, so use them only when this returns true.
bool MeasureClips(const std::string& assets, std::vector<ClipRow>* rows, std::string* error) {
  auto decoder = eng::SdlAudio::Open(error, eng::SdlAudio::Output::DecodeOnly);
  if (!decoder) return false;
  for (const auto& [folder, ext] : {std::pair{"sounds", ".wav"}, std::pair{"music", ".ogg"}}) {
    for (const std::string& name : FilesIn(assets + "/" + folder, ext)) {
      ClipRow row;
      if (!Measure(*decoder, assets, std::string(folder) + "/" + name, &row, error)) return false;
      rows->push_back(row);
    }
  }
  return true;
}

// A material without a matching file is left out. With fewer than two found, closest stays at 1e9.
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
      float largest = 0;
      // If two materials differ by 1 and 4 dB in two bands, the pair counts as 4. Both need the
      // same number of bands, as a's count drives the loop.
      for (size_t k = 0; k < out[a].bands.size(); ++k) largest = std::max(largest, std::fabs(out[a].bands[k] - out[b].bands[k]));
      *closest = std::min(*closest, largest);
    }
  return out;
}

std::vector<std::string> ClipProblems(const std::vector<ClipRow>& rows) {
  std::vector<std::string> out;
  const float breaks = snd::levelOf(snd::Role::Break).lufs;
  for (const ClipRow& r : rows) {
    if (!r.role) {
      // Stops here because the tests below dereference the role.
      out.push_back(r.file + ": no role, so no level to meet");
      continue;
    }
    const snd::RoleLevel& role = snd::levelOf(*r.role);
    if (r.truePeakDb > snd::kTruePeakCeiling) out.push_back(r.file + ": true peak " + Fixed(r.truePeakDb) + " dBTP");
    if (*r.role == snd::Role::Music) {
      // Positive when the music is quieter: breaks at -14 and music at -30 give 16.
      const float below = breaks - r.level;
      if (below < snd::kMusicBelowLeast || below > snd::kMusicBelowMost)
        out.push_back(r.file + ": " + Fixed(below) + " LU under the breaks");
      if (r.seconds < 60) out.push_back(r.file + ": comes round within a minute");
      if (r.dc > 1e-3f) out.push_back(r.file + ": DC offset " + Fixed(r.dc * 1000) + "/1000 of full scale");
      // Music skips the end and phone tests, which are for effects.
      continue;
    }
    if (r.endDb > snd::kEndCeiling) out.push_back(r.file + ": ends at " + Fixed(r.endDb) + " dBFS");
    if (role.gameplay && std::fabs(r.phone - role.lufs) > snd::kPhoneTolerance)
      out.push_back(r.file + ": " + Fixed(r.phone) + " LUFS through the phone stand-in, the " + role.name + " level is " +
                    Fixed(role.lufs));
  }
  return out;
}

}  // namespace mixdown
