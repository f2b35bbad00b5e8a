#pragma once
// The versions of the libraries the program runs on, for --version and bug reports.

#include <string>

namespace eng {

// "SDL 2.26.5, SDL_image 2.6.3, SDL_mixer 2.6.2, SDL_ttf 2.20.1, Box2D 2.4.0", as linked.
std::string LibraryVersions();

}  // namespace eng
