#pragma once
// The per-application data folder where saves and settings live.

#include <string>

#include "engine/core/Product.h"

namespace eng {

// SDL's preference path for the product ("~/.local/share/<title>/<program>/" on Linux), without
// the trailing slash; empty when the platform gives none (no home folder, one that cannot be
// written), with `why`.
std::string DefaultDataFolder(const Product& product, std::string* why = nullptr);

}  // namespace eng
