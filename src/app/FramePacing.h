#pragma once
// How the window's loop keeps time: a frame for each refresh of the display, and the wall clock's
// time between frames as the game's frame time.

namespace app {

// How long to wait after a frame that took `elapsed` seconds (its present included). A present
// on the display's refresh has waited already; where the platform gives none (a present that
// comes back at once), the loop waits out the refresh itself. The rules' target rate (frames a
// second, 0 or less for none) is a ceiling over that: at 999 it never slows the refresh.
double FrameWait(double elapsed, double refreshSeconds, int targetFrameRate);

// The game time a window's frame advances: the wall clock's time since the last frame, at most
// 0.1 s, so that a stalled machine does not throw the physics one huge step.
float WallFrameTime(double sinceLastFrame);

}  // namespace app
