#pragma once
// Where a window's frames take their time from. Free play follows the wall clock, one frame per
// picture. A replay or a demonstration must play exactly as it was proven headless, so it runs
// on fixed frames: each picture runs the whole frames that the wall time since the last one
// holds (none, one or several), and the display draws as often as it can in between.

namespace app {

struct FrameTimes {
    int count = 0;        // frames to run before the next picture
    float seconds = 0;    // the length of each
};

class FrameClock {
public:
    // A stalled machine must not throw the game a huge frame, nor a heap of frames to catch up:
    // past this much wall time the rest is dropped.
    static constexpr double kMaxCatchUp = 0.1;

    // The frames for `wallSeconds` of wall time since the last picture: one of that length (as
    // WallFrameTime gives it), or, when `fixedStep` is above 0, as many of `fixedStep` as have
    // come due.
    FrameTimes Next(double wallSeconds, double fixedStep);

private:
    double m_owed = 0;  // wall time not yet run as fixed frames
};

}  // namespace app
