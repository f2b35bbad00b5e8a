#pragma once
// A level's replay played headless through the real game, with the game's own mixdown
// rendering what the speakers would get, frame by frame in step with the game: the mix, and the
// music and effects before the limiter.
#include <nlohmann/json.hpp>
#include <string>

#include "Synth.h"

namespace mixdown {

struct MatchMix {
  int level = 0;
  double seconds = 0;
  int soundsStarted = 0;  // as the rules started them; the mixer may have heard fewer
  snd::Buffer left, right;                  // the output, after the limiter
  snd::Buffer musicLeft, musicRight;        // each group before the limiter
  snd::Buffer effectsLeft, effectsRight;
  int latency = 0;                          // frames the output lags the groups
  // The effect started most often within 2 s, how often, and in how many takes it plays.
  std::string busiest;
  int busiestStarts = 0, busiestTakes = 1;
};

// Plays `replay` (a level's NNN.replay.json) from the level's start until 3 s after the win, or
// 14 s after its last event. False with `error` set when the level cannot be played.
bool RenderReplay(const nlohmann::json& replay, MatchMix* out, std::string* error);

// What the mix measures.
struct MixReport {
  double clippingMs = 0;   // output at or past full scale
  double oversMs = 0;      // where the sum before the limiter would have clipped
  double limitingMs = 0;   // where the limiter took off more than 1 dB
  float peakDb = 0, truePeakDb = 0, preLimiterPeakDb = 0;
  float lufs = 0, phoneLufs = 0, musicLufs = 0, effectsLufs = 0;
};

// The true peak the output may reach.
constexpr float kMostTruePeakDb = -1.0f;

MixReport Measure(const MatchMix& mix);

}  // namespace mixdown
