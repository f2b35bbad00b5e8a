/*
 * Decodes a fixed list of sound files to mono, turns each into power spectra and paints them as
 * pictures with a logarithmic frequency axis. WriteSpectrograms drives it: for each file it
 * decodes the current version and, when a folder was given, the earlier one, sizes one bitmap for
 * both and has Draw fill a panel per version through Colour. Each panel is scaled to its own
 * loudest value, so two panels compare in shape, not in absolute level. A current file that cannot
 * be decoded ends the run, while an earlier one merely drops the upper panel.
 */
#include "Sonogram.h"

#include <algorithm>
#include <cmath>

#include "Analysis.h"
#include "engine/core/Files.h"
#include "engine/platform/ImageFile.h"
#include "engine/platform/SdlAudio.h"

namespace mixdown {

namespace {

constexpr int kHeight = 160, kGap = 6;
constexpr double kLowHz = 50, kHighHz = 16000;
constexpr float kRangeDb = 80;

// The music loops and ten effects, each as before and after.
const char* const kFiles[] = {"music/menu.ogg",        "music/meadow.ogg",       "music/winter.ogg",
                              "sounds/wood_impact.wav", "sounds/stone_impact.wav", "sounds/glass_impact.wav",
                              "sounds/stone_break.wav", "sounds/glass_break.wav",  "sounds/explosion.wav",
                              "sounds/enemy_death.wav", "sounds/voice_cerdo.wav",  "sounds/voice_mono.wav",
                              "sounds/win_3.wav"};

bool Decode(eng::AudioDevice& decoder, const std::string& path, snd::Buffer* mono) {
  auto bytes = eng::ReadFile(path);
  std::string why;
  void* sample = bytes ? decoder.Decode(*bytes, &why) : nullptr;
  if (!sample) return false;
  const eng::SampleView v = decoder.Samples(sample);
  mono->resize(v.frames);
  // Averages the two channels and scales to -1..1 in one division: two samples of 16384 give 32768
  // / 65536 = 0.5.
  for (size_t i = 0; i < v.frames; ++i) (*mono)[i] = (v.data[2 * i] + v.data[2 * i + 1]) / 65536.0f;
  decoder.Free(sample);
  return true;
}

// Dark blue through red and orange to pale yellow, over 0..1, in steps of 4 dB (which keeps the
// pictures small).
void Colour(float v, uint8_t* px) {
  const float stops[][3] = {{0.02f, 0.02f, 0.08f}, {0.25f, 0.05f, 0.45f}, {0.75f, 0.15f, 0.35f}, {0.98f, 0.55f, 0.1f}, {1.0f, 0.97f, 0.7f}};
  const float steps = kRangeDb / 4;
  // Rounds to twentieths (80 dB / 4), then stretches to 0..4 across the five stops: 0.52 becomes
  // 10/20 and lands on 2.0, the third stop.
  const float x = std::round(std::clamp(v, 0.0f, 1.0f) * steps) / steps * 4;
  // Capped at 3 so that v = 1 (x = 4) blends fully into the last stop rather than reading past it.
  const int k = std::min(3, static_cast<int>(x));
  const float f = x - static_cast<float>(k);
  for (int c = 0; c < 3; ++c) px[c] = static_cast<uint8_t>(255 * (stops[k][c] + (stops[k + 1][c] - stops[k][c]) * f));
  px[3] = 255;
}

// One panel: time across (`pxPerSecond`), frequency up on a log scale, dB under the sound's own
// loudest point; faint lines at 100 Hz, 1 kHz and 10 kHz.
void Draw(const snd::Buffer& s, int width, double pxPerSecond, int top, eng::Bitmap& out) {
  const int size = 2048;
  // One spectrum per pixel column, which is why column x below can read spectra[x] directly.
  const int hop = std::max(1, static_cast<int>(snd::kRate / pxPerSecond));
  const std::vector<std::vector<float>> spectra = snd::powerSpectra({&s}, size, hop);
  float loudest = 1e-20f;
  for (const auto& f : spectra)
    for (float v : f) loudest = std::max(loudest, v);
  for (int x = 0; x < width; ++x) {
    const size_t frame = static_cast<size_t>(x);
    for (int y = 0; y < kHeight; ++y) {
      uint8_t* px = out.At(x, top + y);
      // Row 0 is the top, near 16 kHz; the middle of the panel falls near 894 Hz, the geometric
      // mean of the two limits.
      const double hz = kLowHz * std::pow(kHighHz / kLowHz, 1.0 - (y + 0.5) / kHeight);
      // Columns past the end of the shorter sound keep 0, the darkest colour.
      float v = 0;
      if (frame < spectra.size()) {
        const size_t bin = std::min(spectra[frame].size() - 1, static_cast<size_t>(std::lround(hz * size / snd::kRate)));
        // The loudest bin gives 1 and one 80 dB under it gives 0, so a bin 40 dB down gives 0.5.
        v = 1 + 10 * std::log10(std::max(spectra[frame][bin], 1e-20f) / loudest) / kRangeDb;
      }
      Colour(v, px);
      for (double line : {100.0, 1000.0, 10000.0})
        if (std::fabs(std::log(hz / line)) < 0.5 * std::log(kHighHz / kLowHz) / kHeight) px[0] = px[1] = px[2] = 140;
    }
  }
}

}  // namespace

bool WriteSpectrograms(const std::string& assets, const std::string& before, const std::string& folder, std::string* error) {
  auto decoder = eng::SdlAudio::Open(error, eng::SdlAudio::Output::DecodeOnly);
  if (!decoder) return false;
  for (const char* file : kFiles) {
    snd::Buffer old, now;
    if (!Decode(*decoder, assets + "/" + file, &now)) {
      *error = assets + "/" + file + ": cannot be decoded";
      return false;
    }
    const bool hasOld = !before.empty() && Decode(*decoder, before + "/" + file, &old);
    const bool music = std::string(file).rfind("music/", 0) == 0;
    const double longest = static_cast<double>(std::max(old.size(), now.size())) / snd::kRate;
    // A loop of any length fills 960 pixels, while effects share one time scale: half a second is
    // 200 pixels wide.
    const double pxPerSecond = music ? 960.0 / longest : 400.0;
    const int width = static_cast<int>(std::ceil(longest * pxPerSecond));
    eng::Bitmap image(width, hasOld ? 2 * kHeight + kGap : kHeight);
    std::fill(image.rgba.begin(), image.rgba.end(), uint8_t{255});
    if (hasOld) Draw(old, width, pxPerSecond, 0, image);
    Draw(now, width, pxPerSecond, hasOld ? kHeight + kGap : 0, image);
    std::string name = file;
    std::replace(name.begin(), name.end(), '/', '-');
    name = name.substr(0, name.find('.'));
    if (!eng::SavePngFile(folder + "/" + name + ".png", image, error)) return false;
  }
  return true;
}

}  // namespace mixdown
