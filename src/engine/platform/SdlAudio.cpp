#include "engine/platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace eng {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Without the Ogg decoder WAV still plays; an Ogg clip then fails to load with its name.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    audio->m_channels = Mix_AllocateChannels(kFirstChannels);
    return audio;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void* SdlAudio::Decode(std::string_view bytes, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk && error) *error = Mix_GetError();
    return chunk;
}

void SdlAudio::Free(void* sample) {
    if (sample) Mix_FreeChunk(static_cast<Mix_Chunk*>(sample));
}

// A channel is picked by hand so that its volume is set before the first sample is mixed.
int SdlAudio::FreeChannel() {
    for (int c = 0; c < m_channels; ++c) {
        if (!Mix_Playing(c)) return c;
    }
    if (m_channels >= kMostChannels) return -1;
    int first = m_channels;
    m_channels = Mix_AllocateChannels(m_channels * 2);
    return first < m_channels ? first : -1;
}

int SdlAudio::Start(void* sample, bool loop, int volume) {
    if (!sample) return -1;
    int channel = FreeChannel();
    if (channel < 0) return -1;
    Mix_Volume(channel, volume);
    return Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(sample), loop ? -1 : 0);
}

void SdlAudio::SetVolume(int channel, int volume) {
    if (channel >= 0 && channel < m_channels) Mix_Volume(channel, volume);
}

void SdlAudio::Halt(int channel) {
    if (channel >= 0 && channel < m_channels) Mix_HaltChannel(channel);
}

int SdlAudio::ChannelVolume(int channel) const {
    if (channel < 0 || channel >= m_channels) return -1;
    return Mix_Volume(channel, -1);
}

}  // namespace eng
