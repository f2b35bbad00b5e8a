/*
 * Checks the rules of playing sounds on a null device, where clips have a length but no decoded
 * sample and sounds end by frame time. The fixture writes its WAV files, points the audio system
 * at them, loads both clips and creates one source that the tests share. Starting or stopping a
 * sound changes the playing count at once, while the record of recent plays is read after a frame
 * has closed it. Volumes in that record already include the mixer group's gain.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStateJson.h"
#include "engine/audio/AudioSystem.h"
#include "SoundFiles.h"

namespace eng {
namespace {

// 30 steps make 0.5 s, the length of the click.
constexpr float kFrame = 1.0f / 60;

// A headless engine (null device) with an assets folder holding a 0.5 s and a 1 s sound and
// the mixer set up as the game does.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : engine(EngineOptions{true, "", 1}) {
        assets.Write("sounds/click.wav", audiotest::MakeWav(0.5));
        assets.Write("sounds/boom.wav", audiotest::MakeWav(1.0));
        audio().SetAssetFolder(assets.path());
        audio().mixer().ExposeParameter("MusicaVol", AudioGroup::Music);
        audio().mixer().ExposeParameter("SonidosEfectos", AudioGroup::Effects);
        // Loading needs the files and the asset folder set above. The audio system keeps the
        // clips; these pointers are borrowed from it.
        click = audio().LoadSound("click");
        boom = audio().LoadSound("boom");
        source = &engine.world.CreateObject("speaker").AddComponent<AudioSource>();
    }
    AudioSystem& audio() { return *engine.audio; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }

    audiotest::AssetFolder assets;
    Engine engine;
    const AudioClip* click = nullptr;
    const AudioClip* boom = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipsLoadOnceWithTheirLengthWithoutADevice) {
    EXPECT_FALSE(audio().deviceOpen());
    ASSERT_TRUE(click && boom);
    EXPECT_EQ(click->name, "click");
    EXPECT_EQ(click->path, "sounds/click.wav");
    EXPECT_DOUBLE_EQ(click->length, 0.5);
    // With no device nothing is decoded, so the length above can only come from reading the file
    // itself.
    EXPECT_EQ(click->sample, nullptr);
    // Compares pointers: a second load by the same name hands back the clip already held.
    EXPECT_EQ(audio().LoadSound("click"), click);
}

TEST_F(AudioSourceTest, AMissingOrDamagedFileFailsNamingTheFile) {
    std::string error;
    // A sound name becomes sounds/<name>.wav and a music name music/<name>.ogg; the error gives
    // the full path followed by the reason.
    EXPECT_EQ(audio().LoadSound("nope", &error), nullptr);
    EXPECT_EQ(error, "sound file " + assets.path() + "/sounds/nope.wav: no such file");
    EXPECT_EQ(audio().LoadMusic("theme", &error), nullptr);
    EXPECT_EQ(error, "sound file " + assets.path() + "/music/theme.ogg: no such file");
    assets.Write("sounds/bad.wav", "not a sound at all");
    EXPECT_EQ(audio().LoadSound("bad", &error), nullptr);
    EXPECT_EQ(error, "sound file " + assets.path() + "/sounds/bad.wav: not a WAV or Ogg Vorbis file");

    // Playing what failed to load is quietly nothing.
    source->PlayOneShot(nullptr);
    // The source's clip was never set, so Play() has nothing to start either.
    source->Play();
    Frames(1);
    EXPECT_TRUE(audio().RecentlyPlayed().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayRestarts) {
    source->PlayOneShot(click);
    source->PlayOneShot(click);
    source->PlayOneShot(boom);
    EXPECT_EQ(audio().playingCount(), 3);
    // The record is filled when a frame ends, so one has to pass before the three starts can be
    // read, in the order they were made.
    Frames(1);
    ASSERT_EQ(audio().RecentlyPlayed().size(), 3u);
    EXPECT_EQ(audio().RecentlyPlayed()[2].clip, "boom");
    EXPECT_TRUE(audio().RecentlyPlayed()[0].oneShot);
    EXPECT_EQ(audio().PlayCount("click"), 2);

    source->clip = boom;
    source->Play();  // cuts off the one-shots still playing
    source->Play();  // and restarts itself
    EXPECT_EQ(audio().playingCount(), 1);
    // One one-shot and two Play() calls. A start counts even when the sound is cut off at once,
    // which is also why the next frame records two starts for a single playing sound.
    EXPECT_EQ(audio().PlayCount("boom"), 3);
    Frames(1);
    ASSERT_EQ(audio().RecentlyPlayed().size(), 2u);
    EXPECT_FALSE(audio().RecentlyPlayed()[1].oneShot);
    Frames(1);
    EXPECT_TRUE(audio().RecentlyPlayed().empty());  // the record holds the last frame only
}

TEST_F(AudioSourceTest, SoundsEndAfterTheirLengthInFrameTime) {
    source->PlayOneShot(click);  // at time 0, before the first frame
    // 29 frames are 0.483 s. The 30th reaches 0.5 s, and a sound is over when its length is
    // reached, not one frame later.
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);  // 0.5 s after the start
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio().playingCount(), 0);

    // Paused game time does not pause sounds.
    engine.time.timeScale = 0;
    source->clip = click;
    source->loop = true;
    source->Play();
    // Two seconds are four lengths of the click, so the looping source has to stay playing until
    // Stop() is called.
    Frames(120);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, GroupsRouteThroughTheirMixerParameter) {
    ASSERT_TRUE(audio().mixer().SetFloat("MusicaVol", -6));
    AudioSource& music = engine.world.CreateObject("music").AddComponent<AudioSource>();
    music.output = AudioGroup::Music;
    music.volume = 0.5f;
    music.clip = boom;
    music.Play();
    // The one-shot's own factor 0.5 is multiplied by the source volume 1 and the untouched effects
    // gain 1, giving the 0.5 expected below.
    source->PlayOneShot(click, 0.5f);
    Frames(1);
    ASSERT_EQ(audio().RecentlyPlayed().size(), 2u);
    // These references point into a record that the next frame replaces, so they are used before
    // any further frame runs.
    const PlayRecord& m = audio().RecentlyPlayed()[0];
    const PlayRecord& e = audio().RecentlyPlayed()[1];
    EXPECT_EQ(m.group, AudioGroup::Music);
    // Source volume 0.5 times the gain of -6 dB, about 0.2506.
    EXPECT_NEAR(m.volume, 0.5f * 0.5012f, 1e-3f);
    EXPECT_EQ(e.group, AudioGroup::Effects);
    EXPECT_NEAR(e.volume, 0.5f, 1e-6f);

    // -80 dB is the mixer's floor and gives a gain of exactly 0, hence the exact comparison below.
    audio().mixer().SetFloat("SonidosEfectos", -80);
    source->PlayOneShot(click);
    Frames(1);
    ASSERT_EQ(audio().RecentlyPlayed().size(), 1u);
    EXPECT_EQ(audio().RecentlyPlayed()[0].volume, 0.0f);  // silenced, yet it was played

    nlohmann::json dump = AudioStateJson(audio());
    EXPECT_EQ(dump["musicDecibels"], -6);
    EXPECT_EQ(dump["effectsDecibels"], -80);
    // Recent plays cover the last frame only, so the first entry is the silenced click. The play
    // counts run over the whole test: two clicks and one boom.
    EXPECT_EQ(dump["recentlyPlayed"][0]["group"], "effects");
    EXPECT_EQ(dump["playCounts"]["click"], 2);
    EXPECT_EQ(dump["playCounts"]["boom"], 1);
}

TEST_F(AudioSourceTest, ASwitchedOffSourceIsSilentAndPlaysNothing) {
    source->clip = boom;
    source->loop = true;
    source->Play();
    source->PlayOneShot(click);
    // Works at once, without a frame, on the looping clip and the one-shot alike. Starts asked for
    // while the object is off are dropped.
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio().playingCount(), 0);
    source->PlayOneShot(click);
    source->Play();
    EXPECT_EQ(audio().playingCount(), 0);

    // Destroying a playing source ends its sounds with it.
    AudioSource& other = engine.world.CreateObject("other").AddComponent<AudioSource>();
    other.PlayOneShot(boom);
    engine.world.Destroy(other.gameObject());
    // The count is read after a frame has passed, not directly after Destroy().
    Frames(1);
    EXPECT_EQ(audio().playingCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnEnableStartsTheSourceClip) {
    GameObject& obj = engine.world.CreateObject("theme");
    // Switched off before the source is added, so that the clip and the flag are in place when the
    // source is first enabled.
    obj.SetActive(false);
    AudioSource& music = obj.AddComponent<AudioSource>();
    music.clip = boom;
    music.loop = true;
    music.playOnEnable = true;
    EXPECT_FALSE(music.isPlaying());
    // The sound starts inside this call; no frame is needed.
    obj.SetActive(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(audio().PlayCount("boom"), 1);
}

}  // namespace
}  // namespace eng
