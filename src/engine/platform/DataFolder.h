#pragma once
// The per-application data folder where saves and settings live.

#include <string>

namespace eng {

// SDL's preference path for the game ("~/.local/share/Tirachinas/tirachinas/" on Linux), without
// the trailing slash; empty when the platform gives none (no home folder, one that cannot be
// written), with `why`.
std::string DefaultDataFolder(std::string* why = nullptr);

}  // namespace eng
