#pragma once
// The device of runs without sound: decodes nothing and plays nothing, so that every audio
// call still works and the game goes on the same.

#include "engine/audio/AudioDevice.h"

namespace eng {

class NullAudioDevice final : public AudioDevice {
public:
    bool isOpen() const override { return false; }
    int rate() const override { return 44100; }
    void* Decode(std::string_view bytes, std::string* error) override;
    void Free(void* sample) override;
    SampleView Samples(const void* sample) const override;
    void Play(Mixdown* mixer) override;
};

}  // namespace eng
