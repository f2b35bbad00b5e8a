#pragma once
// Where sounds are heard: a sound card through SDL_mixer, or nothing at all. The audio system
// keeps the rules (what plays, how long, how loud), the mixdown mixes; a device only decodes
// files and, when it plays, pulls the mix from the mixdown on its own thread.

#include <string>
#include <string_view>

#include "engine/audio/SampleView.h"

namespace eng {

class Mixdown;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // True when sounds are really decoded and mixed; false for the null device.
    virtual bool isOpen() const = 0;
    // Frames per second of the decoded sounds and of the mix.
    virtual int rate() const = 0;
    // Decodes a sound file's bytes for playback. Null with `error` set when the device cannot
    // use them; null with no error on a device that plays nothing.
    virtual void* Decode(std::string_view bytes, std::string* error) = 0;
    virtual void Free(void* sample) = 0;
    // The frames of a decoded sample, as the mixdown reads them.
    virtual SampleView Samples(const void* sample) const = 0;
    // Starts pulling the mix from `mixer` (null: stops). A device that only decodes, for
    // rendering the mix offline, ignores it.
    virtual void Play(Mixdown* mixer) = 0;
};

}  // namespace eng
