// Synthesises every sound effect into assets/sounds and the two music loops as WAV files for
// the Vorbis encoder. Usage: sound_generator <project root> <music wav folder>
#include <algorithm>
#include <cstdio>
#include <string>

#include "Effects.h"
#include "Loudness.h"
#include "Music.h"
#include "WavFile.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <project root> <music wav folder>\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1], musicDir = argv[2];
  constexpr float kTarget = -16.0f, kCeiling = -1.0f;
  std::printf("%-24s %8s %8s %7s %9s\n", "file", "LUFS", "peak dB", "sec", "limit dB");
  for (auto& [name, buf] : snd::makeEffects()) {
    snd::removeDc(buf);
    // How far the limiter has to pull the loudest peak down to reach the target.
    const float limiting = std::max(0.0f, snd::peakDb(buf) + kTarget - snd::integratedLufs(buf) - kCeiling);
    const float lufs = snd::normalise(buf, kTarget, kCeiling);
    snd::writeWav(root + "/assets/sounds/" + name + ".wav", buf);
    std::printf("%-24s %8.1f %8.1f %7.2f %9.1f\n", (name + ".wav").c_str(), static_cast<double>(lufs),
                static_cast<double>(snd::peakDb(buf)), static_cast<double>(buf.size()) / snd::kRate, static_cast<double>(limiting));
  }
  for (const char* song : {"menu", "game"}) {
    snd::Stereo s = snd::makeSong(song);
    const float lufs = snd::normaliseStereo(s.left, s.right, -18.0f, kCeiling);
    snd::writeWav(musicDir + "/" + song + ".wav", s.left, &s.right);
    std::printf("%-24s %8.1f %8.1f %7.2f\n", (std::string(song) + ".wav").c_str(), static_cast<double>(lufs),
                static_cast<double>(std::max(snd::peakDb(s.left), snd::peakDb(s.right))),
                static_cast<double>(s.left.size()) / snd::kRate);
  }
  return 0;
}
