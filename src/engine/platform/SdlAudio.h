#pragma once
// The sound card through SDL_mixer: the only place of the engine that calls it.

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace eng {

class SdlAudio final : public AudioDevice {
public:
    // Opens the audio device; null (with `error` saying why) when there is none to be had.
    static std::unique_ptr<SdlAudio> Open(std::string* error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const override { return true; }
    void* Decode(std::string_view bytes, std::string* error) override;
    void Free(void* sample) override;
    int Start(void* sample, bool loop, int volume) override;
    void SetVolume(int channel, int volume) override;
    void Halt(int channel) override;
    int ChannelVolume(int channel) const override;

private:
    SdlAudio() = default;
    int FreeChannel();

    int m_channels = 0;
};

}  // namespace eng
