#include "engine/platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/Mixdown.h"

namespace eng {

namespace {
constexpr int kRate = 44100;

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

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string* error, Output output) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Without the Ogg decoder WAV still plays; an Ogg clip then fails to load with its name.
    Mix_Init(MIX_INIT_OGG);
    auto fail = [&](const std::string& why) -> std::unique_ptr<SdlAudio> {
        if (error) *error = why;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    };
    // The format and channels are fixed, so SDL converts for the card if it must: the voice
    // mixer reads every decoded sound as 16-bit stereo.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        return fail(Mix_GetError());
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != 2) {
        return fail("the sound card offers no 16-bit stereo output");
    }
    Mix_AllocateChannels(0);  // SDL_mixer's own channels are not used
    std::unique_ptr<SdlAudio> audio(new SdlAudio(output));
    audio->m_rate = rate;
    return audio;
}

SdlAudio::~SdlAudio() {
    Mix_HookMusic(nullptr, nullptr);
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

SampleView SdlAudio::Samples(const void* sample) const {
    const auto* chunk = static_cast<const Mix_Chunk*>(sample);
    if (!chunk || !chunk->abuf) return {};
    return {reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / 4};
}

// Mix_HookMusic takes the audio lock, so the mixer is never swapped while the hook runs.
void SdlAudio::Play(Mixdown* mixer) {
    if (m_output != Output::Speakers) return;
    Mix_HookMusic(nullptr, nullptr);
    m_mixer = mixer;
    if (mixer) Mix_HookMusic(&SdlAudio::Mix, this);
}

void SdlAudio::Mix(void* self, unsigned char* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int frames = bytes / 4;
    for (int done = 0; done < frames; done += kChunk) {
        const int n = std::min(kChunk, frames - done);
        audio.m_mixer->Render(audio.m_scratch.data(), n);
        for (int i = 0; i < n * 2; ++i) {
            const float v = std::clamp(audio.m_scratch[static_cast<size_t>(i)], -1.0f, 1.0f);
            out[done * 2 + i] = static_cast<int16_t>(std::lround(v * 32767.0f));
        }
    }
}

}  // namespace eng
