#include "engine/platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace eng {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

// The sound library underneath SDL writes its own lines to stderr while it looks for a sound card
// (several on a machine that has none). The game says in one line what happened instead, so the
// search runs with stderr pointed at /dev/null.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved = -1;
};
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string* error) {
    QuietStderr quiet;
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
