#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/core/Files.h"
#include "engine/platform/SdlAudio.h"

namespace eng {

namespace {
// Said once per run: a machine without a sound card would otherwise repeat it on every scene.
bool g_toldNoDevice = false;
}  // namespace

AudioSystem::AudioSystem(Engine& engine, bool openDevice) : m_engine(engine) {
    // Sounds started in play must not grow these lists: a large collapse starts a few hundred.
    m_voices.reserve(256);
    m_thisFrame.reserve(256);
    m_lastFrame.reserve(256);
    if (openDevice) {
        std::string error;
        m_device = SdlAudio::Open(&error);
        if (!m_device && !g_toldNoDevice) {
            std::fprintf(stderr, "audio: no sound device (%s); playing without sound\n",
                         error.c_str());
            g_toldNoDevice = true;
        }
    }
    if (!m_device) m_device = std::make_unique<NullAudioDevice>();
}

AudioSystem::~AudioSystem() {
    for (const Voice& v : m_voices) m_device->Halt(v.channel);
    for (auto& [path, clip] : m_clips) m_device->Free(clip->sample);
}

bool AudioSystem::deviceOpen() const { return m_device->isOpen(); }

const AudioClip* AudioSystem::LoadSound(const std::string& name, std::string* error) {
    return LoadClip(name, "sounds/" + name + ".wav", error);
}

const AudioClip* AudioSystem::LoadMusic(const std::string& name, std::string* error) {
    return LoadClip(name, "music/" + name + ".ogg", error);
}

const AudioClip* AudioSystem::LoadClip(const std::string& name, const std::string& path,
                                       std::string* error) {
    if (auto it = m_clips.find(path); it != m_clips.end()) return it->second.get();
    std::string file = m_assetFolder.empty() ? path : m_assetFolder + "/" + path;
    auto fail = [&](const std::string& why) -> const AudioClip* {
        if (error) *error = "sound file " + file + ": " + why;
        return nullptr;
    };
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return fail(FileExists(file) ? "cannot be read" : "no such file");
    std::string why;
    std::optional<SoundFileInfo> info = ReadSoundFileInfo(*bytes, &why);
    if (!info) return fail(why);
    void* sample = m_device->Decode(*bytes, &why);
    if (!sample && m_device->isOpen()) return fail("cannot be decoded: " + why);
    auto clip = std::make_unique<AudioClip>(
        AudioClip{name, path, info->seconds, info->frequency, info->channels, sample});
    // Its count exists from now on, so that its first play in a level allocates nothing.
    m_playCounts.emplace(name, 0);
    return m_clips.emplace(path, std::move(clip)).first->second.get();
}

void AudioSystem::Start(AudioSource& source, const AudioClip& clip, float scale, bool loop,
                        bool oneShot) {
    Voice v{&source, &clip, scale, loop, oneShot, m_engine.time.unscaledTime, -1, 0};
    v.volume = VolumeOf(v);
    v.channel = m_device->Start(clip.sample, loop, v.volume);
    // The device reuses channels whose sound ran out on its own; they are no longer ours.
    if (v.channel >= 0) {
        for (Voice& other : m_voices) {
            if (other.channel == v.channel) other.channel = -1;
        }
    }
    m_voices.push_back(v);
    float heard = std::clamp(source.volume * scale * m_mixer.GroupGain(source.output), 0.0f, 1.0f);
    m_thisFrame.push_back(PlayRecord{clip.name, source.output, heard, oneShot});
    ++m_playCounts[clip.name];
}

void AudioSystem::StopVoices(const AudioSource& source) {
    std::erase_if(m_voices, [&](const Voice& v) {
        if (v.source != &source) return false;
        m_device->Halt(v.channel);
        return true;
    });
}

bool AudioSystem::Finished(const Voice& v) const {
    // A hair of slack so that a clip of n frames ends on the n-th frame despite rounding.
    return !v.loop && m_engine.time.unscaledTime - v.start >= v.clip->length - 1e-9;
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [&](const Voice& v) { return v.source == &source && !Finished(v); });
}

int AudioSystem::ChannelOf(const AudioSource& source) const {
    for (const Voice& v : m_voices) {
        if (v.source == &source && !v.oneShot) return v.channel;
    }
    return -1;
}

int AudioSystem::VolumeOf(const Voice& v) const {
    return AudioMixer::DeviceVolume(v.source->volume * v.scale,
                                    m_mixer.GroupGain(v.source->output));
}

void AudioSystem::Update() {
    std::erase_if(m_voices, [&](const Voice& v) {
        if (!Finished(v)) return false;
        m_device->Halt(v.channel);
        return true;
    });
    for (Voice& v : m_voices) {
        int volume = VolumeOf(v);
        if (volume != v.volume) {
            v.volume = volume;
            m_device->SetVolume(v.channel, volume);
        }
    }
    m_lastFrame.swap(m_thisFrame);
    m_thisFrame.clear();
}

int AudioSystem::PlayCount(const std::string& clipName) const {
    auto it = m_playCounts.find(clipName);
    return it == m_playCounts.end() ? 0 : it->second;
}

}  // namespace eng
