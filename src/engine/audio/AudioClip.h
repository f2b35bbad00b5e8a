#pragma once
// A sound asset: its name, its file below the assets folder and its length. The length is read
// from the file itself, so a clip has the same duration with or without an audio device.

#include <string>
#include <vector>

#include "engine/audio/SampleView.h"

namespace eng {

struct AudioClip {
    std::string name;      // as asked for, e.g. "elastic"
    std::string path;      // below the assets folder, e.g. "sounds/elastic.wav"
    double length = 0;     // seconds
    int frequency = 0;     // samples per second
    int channels = 0;
    void* sample = nullptr;  // decoded by the audio device, owned by it; null on the null device
    SampleView samples;      // the decoded frames as the mixer reads them; empty on the null device
    std::string encoded;     // or the Ogg Vorbis file, decoded as it plays (music)
    // Other recordings of the same sound (same name); each start plays one of this clip and its
    // takes, so that a sound heard often is not the same every time.
    std::vector<const AudioClip*> takes;
    int priority = 0;      // when voices run out, a sound of higher priority takes a place first
};

}  // namespace eng
