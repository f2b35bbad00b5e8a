#pragma once
// Runs the game for a command line: builds the engine, starts the first scene, and drives the
// real-time loop in a window or the fixed-step loop headless.

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameClock.h"

namespace eng {
class Engine;
}

namespace app {

class Demostracion;
class ScriptPlayer;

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

// One frame of a run: first the demonstration, which may start or end here, then the script's
// events that are due, then the frame itself, as long as the demonstration's frames while one
// plays and `freeSeconds` otherwise. The player's presses and the script's go where the
// demonstration says.
void PlayFrame(eng::Engine& engine, ScriptPlayer* script, Demostracion& demo, float freeSeconds);

// The frames to play before a window's next picture, `wallSeconds` of wall time after the last
// one: fixed frames of the script's frame time, or of the demonstration's, while a script or a
// demonstration plays, so that both play in a window exactly as headless; one frame of the
// wall time otherwise.
FrameTimes FramesForPicture(FrameClock& clock, double wallSeconds, bool scripted,
                            const Demostracion& demo, double frameTime);

// The whole run; returns the process exit code. In the browser it starts the page's frame loop
// and returns at once.
int Run(const Options& options);

#ifdef __EMSCRIPTEN__
// The engine of the page's run, for the page's own calls into the game; null until Run made it.
eng::Engine* PageEngine();
#endif

}  // namespace app
