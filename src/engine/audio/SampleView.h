#pragma once
// A decoded sound as the mixdown reads it: interleaved stereo 16-bit frames at the mixer's
// rate, owned by the audio device that decoded them.

#include <cstddef>
#include <cstdint>

namespace eng {

struct SampleView {
    const int16_t* data = nullptr;
    size_t frames = 0;  // stereo frames: data holds twice as many values
    bool empty() const { return !data || frames == 0; }
};

}  // namespace eng
