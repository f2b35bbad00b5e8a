#pragma once
// The frame clock. Game time runs at the time scale (1 playing, 0 paused, 0.5 slow motion);
// unscaled time runs with the frames whatever the scale.

#include <cstdint>

namespace eng {

struct Time {
    double time = 0;           // game time, seconds
    double unscaledTime = 0;   // seconds of frames
    float deltaTime = 0;       // game time of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    // Frame pacing as the game asks for it: a target rate (-1: none) and vertical sync. A window
    // shows a frame per refresh of its display whatever vSync says (a loop left uncapped burns a
    // whole core on a still menu); the target rate is a ceiling over that.
    int targetFrameRate = -1;
    bool vSync = true;

    void Advance(float frameSeconds) {
        unscaledDeltaTime = frameSeconds;
        deltaTime = frameSeconds * timeScale;
        time += static_cast<double>(deltaTime);
        unscaledTime += static_cast<double>(frameSeconds);
        ++frameCount;
    }
};

}  // namespace eng
