#pragma once
// The level each kind of sound is made at, and which kind each file is. Levels are as the game
// plays them (a mono effect on both speakers): the loudest 400 ms of an effect, the integrated
// loudness of a music loop. Impacts sit under breaks and breaks under explosions; the interface
// sits under the play; the music sits about 8 LU under the breaks, the commonest loud play sound.
#include <optional>
#include <string>

namespace snd {

enum class Role { Impact, Break, Explosion, Knockout, Ability, Character, Jingle, Interface, Music };

struct RoleLevel {
  Role role;
  const char* name;
  float lufs;
  bool gameplay;  // heard during play: must carry through a phone speaker
};

const RoleLevel& levelOf(Role role);
// The role of a sound file by its name without folder or extension ("wood_impact_2"), or none.
std::optional<Role> roleOf(const std::string& stem);

// Every gameplay sound must stay within this many LU of its role's level through the phone
// stand-in, and the music this far under the breaks.
constexpr float kPhoneTolerance = 6.0f;
constexpr float kMusicBelowLeast = 6.0f, kMusicBelowMost = 10.0f;
constexpr float kTruePeakCeiling = -1.0f;
constexpr float kEndCeiling = -50.0f;  // peak of the last 10 ms: a sound fades out, it is not cut

}  // namespace snd
