#pragma once
// The window opens with the size and fullscreen state the player left it in, kept in the
// settings store; a --size on the command line wins.

#include "app/CommandLine.h"
#include "engine/render/WindowOptions.h"

namespace eng {
class Engine;
}

namespace app {

eng::WindowOptions RememberedWindow(eng::Engine& engine, const Options& options);
// Stores the window's present size (unless fullscreen) and fullscreen state.
void RememberWindow(eng::Engine& engine);

}  // namespace app
