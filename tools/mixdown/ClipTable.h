#pragma once
// Every sound and music file of the game, decoded as the game decodes it and measured as it
// plays: level, level through the phone stand-in, true peak, how it ends, DC.
#include <optional>
#include <string>
#include <vector>

#include "Roles.h"

namespace mixdown {

struct ClipRow {
  std::string file;  // below the assets folder
  std::optional<snd::Role> role;
  float level = 0;   // effects: loudest 400 ms; music: integrated
  float phone = 0;   // the same through the 500 Hz high-pass
  float truePeakDb = 0;
  float endDb = 0;   // peak of the last 10 ms
  double seconds = 0;
  float dc = 0;      // the larger channel mean, as a fraction of full scale
  std::vector<float> bands;  // octave bands from 500 Hz, relative to all above 500 Hz (dB)
  float centroidHz = 0;
  float lowMids = 0;  // share of the energy at 150-500 Hz, the body a phone still plays
  // Music only: the loudness range, the most alike two parts' grooves, the join.
  float loudnessRange = 0, partsAlike = 0, seam = 0;
};

// The takes of one sound (the catalogue's `sonidos` variants and the sound itself) and how alike
// the most alike two of them are once their pitch is set aside.
struct TakeRow {
  std::string sound;
  int takes = 1;
  float mostAlike = 0;
};

// A sting as a map plays it, against that map's music: the share of its pitch energy a semitone
// from the music's strongest notes.
struct StingRow {
  std::string sting, music;
  std::string key;  // the music's key
  float clash = 0;
};

struct ClipTables {
  std::vector<ClipRow> clips;
  std::vector<TakeRow> takes;
  std::vector<StingRow> stings;
};

// False with `error` set when a file or the catalogue cannot be read or decoded.
bool MeasureClips(const std::string& assets, ClipTables* tables, std::string* error);

// For impacts or breaks (`kind` "impact" or "break"): the first take of each material with its
// bands, and the smallest of the materials' pairwise largest band differences, in dB.
struct MaterialRow {
  std::string material;
  std::vector<float> bands;
};
std::vector<MaterialRow> Materials(const std::vector<ClipRow>& rows, const std::string& kind, float* closest);

// What keeps the files from the goals, one line each; empty when they meet them all.
std::vector<std::string> ClipProblems(const ClipTables& tables);

}  // namespace mixdown
