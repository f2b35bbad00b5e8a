#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/audio/VorbisStream.h"
#include "engine/core/Files.h"
#include "engine/platform/SdlAudio.h"

namespace eng {

namespace {

// The first and last bytes of a file and its size: all that a run without sound needs of a
// clip, where reading every music loop whole would cost it megabytes at each start.
struct FileEnds {
    std::string head, tail;
    uint64_t size = 0;
};

std::optional<FileEnds> ReadEnds(const std::string& path, size_t bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    FileEnds ends;
    ends.size = static_cast<uint64_t>(in.tellg());
    const size_t head = static_cast<size_t>(std::min<uint64_t>(ends.size, bytes));
    ends.head.resize(head);
    in.seekg(0);
    in.read(ends.head.data(), static_cast<std::streamsize>(head));
    ends.tail.resize(head);
    in.seekg(static_cast<std::streamoff>(ends.size - head));
    in.read(ends.tail.data(), static_cast<std::streamsize>(head));
    if (!in) return std::nullopt;
    return ends;
}
}  // namespace

AudioSystem::AudioSystem(Engine& engine, bool openDevice) : m_engine(engine) {
    ReserveForPlay();
    if (openDevice) {
        std::string error;
        m_device = SdlAudio::Open(&error);
        // Said once a run, however often the sound is set up again.
        if (!m_device && engine.FirstTime("no sound device")) {
            std::fprintf(stderr, "audio: no sound device (%s); playing without sound\n",
                         error.c_str());
        }
    }
    if (!m_device) m_device = std::make_unique<NullAudioDevice>();
    m_mixdown = std::make_unique<Mixdown>(m_device->rate());
    m_device->Play(m_mixdown.get());
}

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device)
    : m_engine(engine), m_device(std::move(device)) {
    ReserveForPlay();
    if (!m_device) m_device = std::make_unique<NullAudioDevice>();
    m_mixdown = std::make_unique<Mixdown>(m_device->rate());
    m_device->Play(m_mixdown.get());
}

// Sounds started in play must not grow these lists: a large collapse starts a few hundred.
void AudioSystem::ReserveForPlay() {
    m_voices.reserve(256);
    m_thisFrame.reserve(256);
    m_lastFrame.reserve(256);
}

// The device stops pulling before the mixdown and the decoded sounds go.
AudioSystem::~AudioSystem() {
    m_device->Play(nullptr);
    for (auto& [path, clip] : m_clips) m_device->Free(clip->sample);
}

bool AudioSystem::deviceOpen() const { return m_device->isOpen(); }

// The path is built in one reused string: a level that asks again for a loaded clip (the next
// level's music) allocates nothing.
const AudioClip* AudioSystem::LoadSound(const std::string& name, std::string* error) {
    m_path.assign("sounds/").append(name).append(".wav");
    return LoadClip(name, m_path, error);
}

const AudioClip* AudioSystem::LoadMusic(const std::string& name, std::string* error) {
    m_path.assign("music/").append(name).append(".ogg");
    return LoadClip(name, m_path, error, true);
}

const AudioClip* AudioSystem::LoadClip(const std::string& name, const std::string& path,
                                       std::string* error, bool stream) {
    if (auto it = m_clips.find(path); it != m_clips.end()) return it->second.get();
    std::string file = m_assetFolder.empty() ? path : m_assetFolder + "/" + path;
    auto fail = [&](const std::string& why) -> const AudioClip* {
        if (error) *error = "sound file " + file + ": " + why;
        return nullptr;
    };
    // Nothing plays on the null device: the clip's length is all it needs. A file whose ends do
    // not tell it is read whole below, which says what is wrong with it.
    if (!m_device->isOpen()) {
        constexpr size_t kEnds = 65536;
        std::optional<FileEnds> ends = ReadEnds(file, kEnds);
        std::optional<SoundFileInfo> info =
            ends ? ReadSoundFileInfo(ends->head, ends->tail, ends->size, nullptr) : std::nullopt;
        if (info) return Keep(name, path, *info, nullptr);
    }
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return fail(FileExists(file) ? "cannot be read" : "no such file");
    std::string why;
    std::optional<SoundFileInfo> info = ReadSoundFileInfo(*bytes, &why);
    if (!info) return fail(why);
    // Music plays as it is decoded, from the file's bytes; anything the stream cannot play (an
    // Ogg file at another rate than the mix's) is decoded whole, converted by the device.
    if (stream && m_device->isOpen() && VorbisStream::Playable(*bytes, m_device->rate())) {
        const AudioClip* clip = Keep(name, path, *info, nullptr);
        Owned(*clip)->encoded = std::move(*bytes);
        return clip;
    }
    void* sample = m_device->Decode(*bytes, &why);
    if (!sample && m_device->isOpen()) return fail("cannot be decoded: " + why);
    return Keep(name, path, *info, sample);
}

const AudioClip* AudioSystem::Keep(const std::string& name, const std::string& path,
                                   const SoundFileInfo& info, void* sample) {
    auto clip = std::make_unique<AudioClip>();
    *clip = {name, path, info.seconds, info.frequency, info.channels, sample,
             m_device->Samples(sample), {}, {}, 0};
    // Its count exists from now on, so that its first play in a level allocates nothing.
    m_playCounts.emplace(name, 0);
    return m_clips.emplace(path, std::move(clip)).first->second.get();
}

AudioClip* AudioSystem::Owned(const AudioClip& clip) {
    auto it = m_clips.find(clip.path);
    return it != m_clips.end() && it->second.get() == &clip ? it->second.get() : nullptr;
}

bool AudioSystem::AddTake(const AudioClip& clip, const std::string& path, std::string* error) {
    AudioClip* owned = Owned(clip);
    const AudioClip* take = owned ? LoadClip(clip.name, path, error) : nullptr;
    if (!take) return false;
    if (take != owned && std::find(owned->takes.begin(), owned->takes.end(), take) == owned->takes.end()) {
        owned->takes.push_back(take);
    }
    return true;
}

void AudioSystem::SetPriority(const AudioClip& clip, int priority) {
    if (AudioClip* owned = Owned(clip)) owned->priority = priority;
}

void AudioSystem::Start(AudioSource& source, const AudioClip& clip, float scale, bool loop,
                        bool oneShot) {
    Voice v{&source, &clip, scale, loop, oneShot, m_engine.time.unscaledTime, -1, 0};
    v.gain = GainOf(v);
    const AudioClip* take = &clip;
    if (!clip.takes.empty()) {
        int pick = m_variation.Range(0, static_cast<int>(clip.takes.size()) + 1);
        if (pick > 0) take = clip.takes[static_cast<size_t>(pick - 1)];
    }
    // A loop's first sample need not be silent, so it comes in with a ramp; anything else starts
    // at once, so that a hit keeps its attack.
    v.channel = m_mixdown->Start(
        VoiceStart{take->samples, &clip, source.output, v.gain, loop, clip.priority, loop, take->encoded});
    m_voices.push_back(v);
    float heard = std::clamp(source.volume * scale * m_mixer.GroupGain(source.output), 0.0f, 1.0f);
    m_thisFrame.push_back(PlayRecord{clip.name, source.output, heard, oneShot});
    ++m_playCounts[clip.name];
}

void AudioSystem::StopVoices(const AudioSource& source) {
    std::erase_if(m_voices, [&](const Voice& v) {
        if (v.source != &source) return false;
        m_mixdown->Stop(v.channel);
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

float AudioSystem::GainOf(const Voice& v) const {
    return AudioMixer::VoiceGain(v.source->volume * v.scale, m_mixer.GroupGain(v.source->output));
}

// A one-shot that is over has ended in the mixdown too (a longer take ends on its own); only
// what the rules still play follows the volumes.
void AudioSystem::Update() {
    std::erase_if(m_voices, [&](const Voice& v) { return Finished(v); });
    for (Voice& v : m_voices) {
        float gain = GainOf(v);
        if (gain != v.gain) {
            v.gain = gain;
            m_mixdown->SetGain(v.channel, gain);
        }
    }
    m_mixdown->EndFrame();
    m_lastFrame.swap(m_thisFrame);
    m_thisFrame.clear();
}

int AudioSystem::PlayCount(const std::string& clipName) const {
    auto it = m_playCounts.find(clipName);
    return it == m_playCounts.end() ? 0 : it->second;
}

}  // namespace eng
