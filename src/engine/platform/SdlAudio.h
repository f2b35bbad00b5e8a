#pragma once
// The sound card through SDL_mixer: the only place of the engine that calls it. SDL_mixer
// decodes the files (WAV and Ogg Vorbis, converted to the output's 16-bit stereo) and runs the
// output; the mix itself is the mixdown's, handed to SDL_mixer as its music hook, so that the
// sum is formed in floating point and limited before it is turned back into 16 bits.

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace eng {

class SdlAudio final : public AudioDevice {
public:
    enum class Output {
        Speakers,    // plays the mix the mixdown gives
        DecodeOnly,  // decodes only: the mix is rendered by its owner, offline
    };

    // Opens the audio device; null (with `error` saying why) when there is none to be had.
    static std::unique_ptr<SdlAudio> Open(std::string* error, Output output = Output::Speakers);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const override { return true; }
    int rate() const override { return m_rate; }
    void* Decode(std::string_view bytes, std::string* error) override;
    void Free(void* sample) override;
    SampleView Samples(const void* sample) const override;
    void Play(Mixdown* mixer) override;

private:
    static constexpr int kChunk = 512;

    explicit SdlAudio(Output output) : m_output(output) {}
    static void Mix(void* self, unsigned char* stream, int bytes);

    Output m_output;
    int m_rate = 0;
    Mixdown* m_mixer = nullptr;  // read on the audio thread, changed only with the hook off
    std::array<float, kChunk * 2> m_scratch{};
};

}  // namespace eng
