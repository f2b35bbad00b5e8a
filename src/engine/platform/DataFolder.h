#pragma once
// The per-application data folder where saves and settings live.

#include <string>

#include "engine/core/Product.h"

namespace eng {

// SDL's preference path for the product ("~/.local/share/<title>/<program>/" on Linux), without
// the trailing slash; empty when the platform gives none.
std::string DefaultDataFolder(const Product& product);

}  // namespace eng
