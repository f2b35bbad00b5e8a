/*
 * Replays a recorded match without a sound card and measures the mix it would play. RenderReplay
 * steps the game frame by frame and renders the matching stretch of audio after each step, keeping
 * the full mix, the music and the effects in separate buffers. Measure then compares the two
 * groups' sum with the finished mix to tell how hard the limiter worked, so it needs all these
 * buffers at equal length and the latency stored by RenderReplay.
 */
#include "MatchMix.h"

#include <cmath>
#include <map>
#include <memory>

#include "LevelRun.h"
#include "Loudness.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/SdlAudio.h"

namespace mixdown {

namespace {

// Seconds rendered after the win, or after the last event if no win comes sooner.
constexpr double kAfterWin = 3.0;
constexpr double kAfterLastEvent = 14.0;

// The game's audio on a device that only decodes, so that the mix is rendered here.
void UseOfflineAudio(eng::Engine& engine, uint64_t seed, std::string* error) {
  // If no decoder opens, the engine keeps the audio it had and the reason stays in `error`;
  // RenderReplay finds out through deviceOpen().
  auto device = eng::SdlAudio::Open(error, eng::SdlAudio::Output::DecodeOnly);
  if (!device) return;
  engine.audio = std::make_unique<eng::AudioSystem>(engine, std::move(device));
  engine.audio->SetAssetFolder(engine.assetFolder());
  engine.audio->SeedVariation(seed);
}

void Append(const std::vector<float>& stereo, snd::Buffer& l, snd::Buffer& r) {
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    l.push_back(stereo[i]);
    r.push_back(stereo[i + 1]);
  }
}

// snd::kRate frames make 1000 ms.
double Ms(size_t frames) { return 1000.0 * static_cast<double>(frames) / snd::kRate; }

// The effect started most often within any 2 s.
void FindBusiest(const std::map<std::string, std::vector<double>>& starts, eng::AudioSystem& audio, MatchMix* out) {
  // A window slides over start times in ascending order. For 0, 0.5, 1.9 and 2.4 s it holds three
  // starts at 1.9, then drops the first at 2.4 and holds three again. Ties keep the effect found
  // first, by name.
  for (const auto& [name, times] : starts) {
    for (size_t a = 0, b = 0; b < times.size(); ++b) {
      while (times[b] - times[a] > 2.0) ++a;
      const int n = static_cast<int>(b - a + 1);
      if (n <= out->busiestStarts) continue;
      out->busiestStarts = n;
      out->busiest = name;
    }
  }
  if (const eng::AudioClip* clip = out->busiest.empty() ? nullptr : audio.LoadSound(out->busiest))
    out->busiestTakes = static_cast<int>(clip->takes.size()) + 1;
}

}  // namespace

// Missing keys in the replay throw a JSON exception, which is left to the caller; other failures
// return false with `error` set.
bool RenderReplay(const nlohmann::json& replay, MatchMix* out, std::string* error) {
  const uint64_t seed = replay.at("seed").get<uint64_t>();
  out->level = replay.at("level").get<int>();
  ltools::LevelRun run(out->level, seed);
  std::string audioError;
  if (!run.Open(error, [&](eng::Engine& e) { UseOfflineAudio(e, seed, &audioError); })) return false;
  if (!run.engine().audio->deviceOpen()) {
    *error = "no decoder for the game's sounds: " + audioError;
    return false;
  }
  if (!run.Play(replay.at("events"), error)) return false;
  double last = 0;
  // Takes the latest time, so the events need not be sorted for this.
  for (const auto& e : replay.at("events")) last = std::max(last, e.at("at").get<double>());
  eng::Mixdown& mixer = run.engine().audio->mixdown();
  out->latency = mixer.latency();
  const int rate = mixer.rate();
  double end = last + kAfterLastEvent;
  bool won = false;
  size_t rendered = 0;
  std::vector<float> mix, music, effects;
  std::map<std::string, std::vector<double>> starts;
  while (run.now() < end) {
    run.RunUntil(run.now() + ltools::kFrameSeconds);
    out->soundsStarted += static_cast<int>(run.engine().audio->RecentlyPlayed().size());
    for (const eng::PlayRecord& p : run.engine().audio->RecentlyPlayed())
      if (p.group == eng::AudioGroup::Effects && p.oneShot) starts[std::string(p.clip)].push_back(run.now());
    if (!won && run.State().won()) {
      won = true;
      // A win can only shorten the run: with the last event at 10 s the end is 24 s; a win at 12 s
      // moves it to 15 s, one at 23 s leaves it.
      end = std::min(end, run.now() + kAfterWin);
    }
    // Counted from the total time, so rounding does not add up: steps of 800.4 frames render 800,
    // 801 and 800.
    const size_t due = static_cast<size_t>(std::llround(run.now() * rate));
    const int frames = static_cast<int>(due - rendered);
    mix.assign(static_cast<size_t>(frames) * 2, 0.0f);
    music.assign(mix.size(), 0.0f);
    effects.assign(mix.size(), 0.0f);
    mixer.Render(mix.data(), frames, music.data(), effects.data());
    Append(mix, out->left, out->right);
    Append(music, out->musicLeft, out->musicRight);
    Append(effects, out->effectsLeft, out->effectsRight);
    rendered = due;
  }
  out->seconds = run.now();
  FindBusiest(starts, *run.engine().audio, out);
  return true;
}

MixReport Measure(const MatchMix& m) {
  MixReport r;
  const size_t n = m.left.size();
  size_t clipping = 0, overs = 0, limiting = 0;
  float prePeak = 0;
  for (size_t i = 0; i < n; ++i) {
    if (std::fabs(m.left[i]) >= 1.0f || std::fabs(m.right[i]) >= 1.0f) ++clipping;
    // The groups before the limiter; their sum may pass full scale.
    const float pl = m.musicLeft[i] + m.effectsLeft[i], pr = m.musicRight[i] + m.effectsRight[i];
    prePeak = std::max({prePeak, std::fabs(pl), std::fabs(pr)});
    if (std::fabs(pl) >= 1.0f || std::fabs(pr) >= 1.0f) ++overs;
    // The output lags the groups by the limiter's look-ahead.
    const size_t o = i + static_cast<size_t>(m.latency);
    // Near silence is left out, and so are the last frames, whose output was not rendered. A
    // factor of 0.891 is 1 dB down: a sum of 1.2 counts as limited when the output is below about
    // 1.07.
    if (o < n && std::max(std::fabs(pl), std::fabs(pr)) > 1e-3f &&
        std::max(std::fabs(m.left[o]), std::fabs(m.right[o])) < 0.891f * std::max(std::fabs(pl), std::fabs(pr))) {
      ++limiting;
    }
  }
  r.clippingMs = Ms(clipping);
  r.oversMs = Ms(overs);
  r.limitingMs = Ms(limiting);
  const snd::Channels out{&m.left, &m.right};
  r.peakDb = snd::samplePeakDb(out);
  r.truePeakDb = snd::truePeakDb(out);
  r.preLimiterPeakDb = snd::toDb(prePeak);
  r.lufs = snd::integratedLufs(out);
  // The same high-pass as for the single clips, so both phone levels can be compared.
  const snd::Buffer hl = snd::highPassed(m.left, snd::kPhoneHighPassHz), hr = snd::highPassed(m.right, snd::kPhoneHighPassHz);
  r.phoneLufs = snd::integratedLufs({&hl, &hr});
  r.musicLufs = snd::integratedLufs({&m.musicLeft, &m.musicRight});
  r.effectsLufs = snd::integratedLufs({&m.effectsLeft, &m.effectsRight});
  return r;
}

}  // namespace mixdown
