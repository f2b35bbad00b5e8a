#pragma once
// The device of runs without sound: decodes nothing and plays nothing, so that every audio
// call still works and the game goes on the same.

#include "engine/audio/AudioDevice.h"

namespace eng {

class NullAudioDevice final : public AudioDevice {
public:
    bool isOpen() const override { return false; }
    void* Decode(std::string_view bytes, std::string* error) override;
    void Free(void* sample) override;
    int Start(void* sample, bool loop, int volume) override;
    void SetVolume(int channel, int volume) override;
    void Halt(int channel) override;
    int ChannelVolume(int channel) const override;
};

}  // namespace eng
