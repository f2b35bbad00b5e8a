#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Files.h"
#include "SoundFiles.h"

namespace eng {
namespace {

// The audio system on a real SDL_mixer device, the dummy driver's, which mixes in real time
// but needs no sound card.
class AudioDeviceTest : public ::testing::Test {
protected:
    AudioDeviceTest() : engine(EngineOptions{true, "", 1}) {
        // Must come before the audio system opens the device, as SDL reads the variable then. The
        // final 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Takes the place of the engine's own audio system, so the folder and parameters below
        // have to be set after it.
        engine.audio = std::make_unique<AudioSystem>(engine, true);
        assets.Write("sounds/click.wav", audiotest::MakeWav(0.5, 22050));
        assets.CopyOggTone("music/tone.ogg");
        engine.audio->SetAssetFolder(assets.path());
        engine.audio->mixer().ExposeParameter("MusicaVol", AudioGroup::Music);
        engine.audio->mixer().ExposeParameter("SonidosEfectos", AudioGroup::Effects);
    }
    AudioSystem& audio() { return *engine.audio; }

    // Declared before the engine and so destroyed after it: the files outlast the system that
    // loaded them.
    audiotest::AssetFolder assets;
    Engine engine;
};

// A music loop at the mix's rate is kept as its file (a megabyte) and decoded as it plays,
// where decoding it whole took about 11 MB; the tone above, at another rate, is decoded whole.
TEST_F(AudioDeviceTest, MusicAtTheMixsRateIsKeptEncodedAndDecodedAsItPlays) {
    ASSERT_TRUE(audio().deviceOpen());
    const std::string shipped = std::string(TIRACHINAS_SOURCE_DIR) + "/assets";
    audio().SetAssetFolder(shipped);
    std::string error;
    const AudioClip* menu = audio().LoadMusic("menu", &error);
    ASSERT_TRUE(menu) << error;
    if (audio().device().rate() != menu->frequency) GTEST_SKIP() << "the device mixes at another rate";
    EXPECT_EQ(menu->sample, nullptr);
    EXPECT_TRUE(menu->samples.empty());
    EXPECT_EQ(menu->encoded.size(), ReadFile(shipped + "/music/menu.ogg")->size());
    EXPECT_GT(menu->length, 30) << "its length still read from the file";

    AudioSource& music = engine.world.CreateObject("music").AddComponent<AudioSource>();
    music.output = AudioGroup::Music;
    music.clip = menu;
    music.loop = true;
    music.Play();
    ASSERT_GE(music.channel(), 0);
    std::vector<float> out(8192 * 2);
    audio().mixdown().Render(out.data(), 8192);
    float loudest = 0;
    for (float v : out) loudest = std::max(loudest, std::abs(v));
    EXPECT_GT(loudest, 0.01f) << "heard";
}

TEST_F(AudioDeviceTest, ClipsAreDecodedAndPlayAtTheMixedVolume) {
    ASSERT_TRUE(audio().deviceOpen());
    std::string error;
    const AudioClip* click = audio().LoadSound("click", &error);
    const AudioClip* tone = audio().LoadMusic("tone", &error);
    ASSERT_TRUE(click && tone) << error;
    // An open device gives each clip a decoded sample; on the null device this pointer stays null.
    EXPECT_NE(click->sample, nullptr);
    EXPECT_NE(tone->sample, nullptr);
    EXPECT_NEAR(tone->length, 0.5, 1e-3);

    AudioSource& music = engine.world.CreateObject("music").AddComponent<AudioSource>();
    music.output = AudioGroup::Music;
    music.clip = tone;
    // The tone lasts half a second and the device mixes in real time, so without looping the
    // channel could run out before the checks below.
    music.loop = true;
    music.volume = 0.5f;
    music.Play();
    ASSERT_GE(music.channel(), 0);
    EXPECT_FLOAT_EQ(audio().ChannelGain(music.channel()), 0.5f);

    // Mixer and source changes reach the playing channel at the end of the frame.
    audio().mixer().SetFloat("MusicaVol", -6);
    engine.Frame(1.0f / 60);
    // -6 dB is a gain of 0.5012, times the source's 0.5 gives 0.2506.
    EXPECT_NEAR(audio().ChannelGain(music.channel()), 0.2506f, 1e-4f);
    music.volume = 1;
    // +20 dB is a gain of 10, but the product with the source volume is held at full scale, 1.0.
    audio().mixer().SetFloat("MusicaVol", 20);
    engine.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(audio().ChannelGain(music.channel()), 1.0f);

    // Effects do not follow the music parameter.
    AudioSource& effects = engine.world.CreateObject("effects").AddComponent<AudioSource>();
    // The output is left at its default, the effects group. That group's parameter was not
    // touched, so the source's 0.25 comes through although music stands at +20 dB.
    effects.clip = click;
    effects.volume = 0.25f;
    effects.Play();
    ASSERT_GE(effects.channel(), 0);
    EXPECT_NE(effects.channel(), music.channel());
    EXPECT_FLOAT_EQ(audio().ChannelGain(effects.channel()), 0.25f);
}

// The rules count every start; the mixdown decides what is heard.
TEST_F(AudioDeviceTest, ManyOverlappingOneShotsAreAllCountedButHeardOnce) {
    ASSERT_TRUE(audio().deviceOpen());
    const AudioClip* click = audio().LoadSound("click");
    ASSERT_TRUE(click);
    AudioSource& source = engine.world.CreateObject("speaker").AddComponent<AudioSource>();
    for (int i = 0; i < 40; ++i) source.PlayOneShot(click);
    EXPECT_EQ(audio().playingCount(), 40);
    EXPECT_EQ(audio().PlayCount("click"), 40);
    EXPECT_EQ(audio().mixdown().voiceCount(), 1);
}

TEST_F(AudioDeviceTest, AFileTheDeviceCannotDecodeFailsNamingIt) {
    ASSERT_TRUE(audio().deviceOpen());
    // The header is well formed, the Vorbis packets after it are not.
    std::string bytes = *ReadFile(audiotest::OggTonePath());
    // The first 58 bytes are the opening Ogg page: a 28-byte page header and the 30-byte Vorbis
    // identification packet. The rest keeps its size but becomes filler.
    std::string broken = bytes.substr(0, 58) + std::string(bytes.size() - 58, 'x');
    // Puts a page mark back near the end so that the search for the last page, which gives the
    // length, still succeeds and the failure comes from decoding. The length 5 is needed to keep
    // the zero byte in the string.
    broken.replace(broken.size() - 200, 5, std::string("OggS\0", 5));
    assets.Write("music/broken.ogg", broken);
    std::string error;
    EXPECT_EQ(audio().LoadMusic("broken", &error), nullptr);
    // rfind() with position 0 matches at the start only. What follows the prefix is the decoder's
    // own wording and is left open.
    EXPECT_EQ(error.rfind("sound file " + assets.path() + "/music/broken.ogg: cannot be decoded: ", 0),
              0u) << error;
}

// With no device to be had the same calls work on the null device, and the run says so once.
TEST(AudioNoDevice, CarriesOnSilentlyAfterOneMessage) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv() below may invalidate the pointer. `before` is still used
    // afterwards to tell an unset variable from an empty one.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine engine(EngineOptions{true, "", 1});
    testing::internal::CaptureStderr();
    // Two systems are built within one capture so that a repeated message would show up in it.
    engine.audio = std::make_unique<AudioSystem>(engine, true);
    engine.audio = std::make_unique<AudioSystem>(engine, true);
    std::string said = testing::internal::GetCapturedStderr();
    // Put back before the checks, so later tests find the environment as it was.
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(engine.audio->deviceOpen());
    EXPECT_EQ(said.find("audio: no sound device ("), 0u) << said;
    // Searching from position 1 skips the first message and finds a second one if there is any.
    EXPECT_EQ(said.find("audio:", 1), std::string::npos) << said;

    audiotest::AssetFolder assets;
    assets.Write("sounds/click.wav", audiotest::MakeWav(0.5));
    engine.audio->SetAssetFolder(assets.path());
    const AudioClip* click = engine.audio->LoadSound("click");
    ASSERT_TRUE(click);
    AudioSource& source = engine.world.CreateObject("speaker").AddComponent<AudioSource>();
    source.PlayOneShot(click);
    EXPECT_TRUE(source.isPlaying());
    // The sound counts as playing for the game although no channel carries it.
    EXPECT_EQ(source.channel(), -1);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(engine.audio->RecentlyPlayed().size(), 1u);
}

}  // namespace
}  // namespace eng
