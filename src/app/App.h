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

// Makes an engine set up for the options (data folder, seed, scenes registered), with no
// scene loaded yet. Tests use this to drive frames themselves.
// `assetFolder` is where the content was found (see FindAssetFolder).
std::unique_ptr<eng::Engine> MakeEngine(const Options& options, const std::string& assetFolder);

// The whole run; returns the process exit code.
int Run(const Options& options);

}  // namespace app
