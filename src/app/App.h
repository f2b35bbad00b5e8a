#pragma once
// Runs the game for a command line: builds the engine, starts the first scene, and drives the
// real-time loop in a window or the fixed-step loop headless.

#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace eng {
class Engine;
}

namespace app {

// Where saves and settings live for the options: --data-dir, or the game's own data folder;
// empty, with `why`, when the system gives the game none.
std::string DataFolder(const Options& options, std::string* why = nullptr);

// Makes an engine set up for the options (data folder, seed, scenes registered), with no
// scene loaded yet. Tests use this to drive frames themselves.
// `assetFolder` is where the content was found (see FindAssetFolder).
std::unique_ptr<eng::Engine> MakeEngine(const Options& options, const std::string& assetFolder);

// The program is closing, or its page is being hidden: what the player has won and not stored
// yet (a won level before its tally, a tally's coins) is stored now, and the settings written.
void StoreBeforeLeaving(eng::Engine& engine);

// The whole run; returns the process exit code. In the browser it starts the page's frame loop
// and returns at once.
int Run(const Options& options);

#ifdef __EMSCRIPTEN__
// The engine of the page's run, for the page's own calls into the game; null until Run made it.
eng::Engine* PageEngine();
#endif

}  // namespace app
