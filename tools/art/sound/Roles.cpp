/*
 * Sorts sound files into roles by name and gives each role its loudness target. roleOf turns a
 * stem into a role by a fixed chain of name tests, and levelOf looks that role up in a constant
 * table.
 */
#include "Roles.h"

namespace snd {

namespace {
const RoleLevel kLevels[] = {
    {Role::Impact, "impact", -20.0f, true},       {Role::Break, "break", -17.0f, true},
    {Role::Explosion, "explosion", -13.0f, true}, {Role::Knockout, "knockout", -17.0f, true},
    {Role::Ability, "ability", -15.0f, true},     {Role::Character, "character", -18.0f, true},
    {Role::Jingle, "jingle", -20.0f, false},      {Role::Interface, "interface", -22.0f, false},
    {Role::Music, "music", -24.8f, false},
};

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
bool starts(const std::string& s, const char* part) { return s.rfind(part, 0) == 0; }
}  // namespace

// The reference points into the static table, so it stays valid. A role without a row would get
// the first one, Impact.
const RoleLevel& levelOf(Role role) {
  for (const RoleLevel& l : kLevels) if (l.role == role) return l;
  return kLevels[0];
}

// The first match wins, so narrow tests stand before wide ones: "ability_ready" is Character only
// because it is tested before "ability_", and "ui_stars" would be Interface if "ui_" came first.
std::optional<Role> roleOf(const std::string& stem) {
  if (has(stem, "_impact")) return Role::Impact;
  if (has(stem, "_break")) return Role::Break;
  if (stem == "explosion") return Role::Explosion;
  if (starts(stem, "enemy_death")) return Role::Knockout;
  if (stem == "ability_ready") return Role::Character;
  if (starts(stem, "ability_")) return Role::Ability;
  if (starts(stem, "voice_") || stem == "elastic" || stem == "retire" || stem == "splash") return Role::Character;
  if (starts(stem, "win_") || starts(stem, "ui_stars") || starts(stem, "ui_lost")) return Role::Jingle;
  if (starts(stem, "ui_")) return Role::Interface;
  if (stem == "menu" || stem == "meadow" || stem == "winter") return Role::Music;
  return std::nullopt;
}

}  // namespace snd
