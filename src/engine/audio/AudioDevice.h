#pragma once
// Where sounds are heard: a sound card through SDL_mixer, or nothing at all. The audio system
// keeps the rules (what plays, how long, how loud); a device only decodes and mixes.

#include <string>
#include <string_view>

namespace eng {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // True when sounds are really mixed; false for the null device.
    virtual bool isOpen() const = 0;
    // Decodes a sound file's bytes for playback. Null with `error` set when the device cannot
    // use them; null with no error on a device that plays nothing.
    virtual void* Decode(std::string_view bytes, std::string* error) = 0;
    virtual void Free(void* sample) = 0;
    // Starts a decoded sample at a volume of 0..128; the channel it plays on, or -1.
    virtual int Start(void* sample, bool loop, int volume) = 0;
    virtual void SetVolume(int channel, int volume) = 0;
    virtual void Halt(int channel) = 0;
    // The volume the channel mixes at (0..128), -1 when there is no such channel.
    virtual int ChannelVolume(int channel) const = 0;
};

}  // namespace eng
