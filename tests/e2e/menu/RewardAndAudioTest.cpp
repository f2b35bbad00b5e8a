// Rewarded coins through the local video service and its cover, a failed load retried from the
// reward button, and the two volume settings: stored, applied to the mixer, shown by the icons.

#include <gtest/gtest.h>

#include "app/Script.h"
#include "engine/ads/FailingRewardedVideo.h"
#include "engine/ads/LocalRewardedVideo.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/MenuFixture.h"
#include "progress/SaveFileFormat.h"

namespace {

using RewardAndAudio = MenuFixture;

// The cast to a reference throws std::bad_cast when the engine holds another video service, so a
// test that swaps the service cannot use it.
eng::LocalRewardedVideo& Video(eng::Engine& e) {
    return dynamic_cast<eng::LocalRewardedVideo&>(*e.rewardedVideo);
}

// The coins in the save file, or -1 when it is missing or cannot be decoded, which tells that
// apart from a saved balance of 0.
int SavedCoins(const testing_support::TempFolder& data) {
    auto bytes = eng::ReadFile(data.File("12122222.yin"));
    if (!bytes) return -1;
    auto saved = SaveFileFormat::Decode(*bytes, nullptr);
    return saved ? saved->coins : -1;
}

TEST_F(RewardAndAudio, AWatchedVideoGrantsExactly50CoinsAndSavesThem) {
    Start();
    // A start other than 0 shows that the reward is added to the balance: 7 + 50 = 57.
    LevelManager::coins = 7;
    Seconds(1.2);  // the first video has loaded
    ASSERT_TRUE(engine->rewardedVideo->IsLoaded());
    Tap("BotonReward");
    EXPECT_TRUE(Video(*engine).showing());
    EXPECT_TRUE(Visible("PantallaVideo"));
    // The close button stays hidden until the reward has been paid.
    EXPECT_FALSE(Visible("CerrarVideo"));
    // The cover takes the presses: the shop beneath does not open.
    Tap("BotonTienda");
    EXPECT_FALSE(Visible("PanelTienda"));
    Seconds(5.1);
    EXPECT_EQ(LevelManager::coins, 57);
    EXPECT_EQ(lm().textoCoins->text, "57");
    // The save is already on disk while the cover is still up; it does not wait for the close
    // button.
    EXPECT_EQ(SavedCoins(data), 57);
    EXPECT_TRUE(Visible("CerrarVideo"));
    Tap("CerrarVideo");
    Frames(1);
    EXPECT_FALSE(Visible("PantallaVideo"));
    // Closing asks for the next video, which a later press shows and pays again.
    Seconds(1.2);
    ASSERT_TRUE(engine->rewardedVideo->IsLoaded());
    Tap("BotonReward");
    Seconds(5.1);
    // 57 + 50: the second video pays the same once more.
    EXPECT_EQ(LevelManager::coins, 107);
}

// A script cannot reach beneath the video's cover either: its tap on the shop button fails.
TEST_F(RewardAndAudio, AScriptTapUnderTheVideoCoverFails) {
    Start();
    Seconds(1.2);
    Tap("BotonReward");
    ASSERT_TRUE(Visible("PantallaVideo"));
    app::ScriptPlayer script(*engine);
    std::string error;
    ASSERT_TRUE(script.Load(R"([{"at": 0, "type": "tap", "target": "BotonTienda"}])", "s.json", &error))
        << error;
    // The event's time is 0 and the clock is already past it, so this one update finds it due.
    script.Update(engine->time.unscaledTime);
    Frames(2);
    EXPECT_FALSE(Visible("PanelTienda"));
    // A failed tap does not stop the script; it is kept as a run error that names the button.
    ASSERT_EQ(script.runErrors().size(), 1u);
    EXPECT_NE(script.runErrors()[0].find("\"BotonTienda\" is covered by"), std::string::npos)
        << script.runErrors()[0];
}

TEST_F(RewardAndAudio, ARewardPressWithNoVideoLoadedAsksForANewLoad) {
    eng::FailingRewardedVideo* failing = nullptr;
    Start([&failing](eng::Engine& e) {
        auto video = std::make_unique<eng::FailingRewardedVideo>();
        // The engine takes ownership below; this plain pointer only watches and is good for as
        // long as that engine keeps the service.
        failing = video.get();
        e.rewardedVideo = std::move(video);
    });
    // The menu asks for a video by itself when it starts.
    EXPECT_EQ(failing->loadRequests(), 1);
    Tap("BotonReward");
    Tap("BotonReward");
    // One request from the start and one for each of the two presses.
    EXPECT_EQ(failing->loadRequests(), 3);
    EXPECT_EQ(LevelManager::coins, 0);
    EXPECT_FALSE(Visible("PantallaVideo"));
}

TEST_F(RewardAndAudio, APressWhileTheVideoIsStillLoadingWaitsForIt) {
    // The shorter start leaves the first load unfinished, which the early press depends on.
    Start({}, 0.3);
    Tap("BotonReward");  // the load under way goes on
    EXPECT_FALSE(Video(*engine).showing());
    Seconds(1.2);
    Tap("BotonReward");
    EXPECT_TRUE(Video(*engine).showing());
}

TEST_F(RewardAndAudio, AFirstStartSetsBothVolumesTo0) {
    Start();
    // 99 is no value the volume can take, so a reading that left it untouched would show.
    float db = 99;
    ASSERT_TRUE(engine->audio->mixer().GetFloat("MusicaVol", &db));
    EXPECT_EQ(db, 0);
    ASSERT_TRUE(engine->audio->mixer().GetFloat("SonidosEfectos", &db));
    EXPECT_EQ(db, 0);
    EXPECT_EQ(lm().sliderMusica->value(), 0);
    EXPECT_EQ(lm().sliderSonidos->value(), 0);
    // Icons 0 and 1 are music on and muted; 2 and 3 are the same for the effects.
    EXPECT_EQ(lm().imageMusica->sprite, catalogo().spritesBotonesAudio[0].sprite);
    EXPECT_EQ(lm().imageSonido->sprite, catalogo().spritesBotonesAudio[2].sprite);
}

TEST_F(RewardAndAudio, MinusSixtyMutesAndIsRememberedNextStart) {
    Start();
    const auto& iconos = catalogo().spritesBotonesAudio;
    struct Caso {
        float db;
        size_t musica;
        size_t sonidos;
    };
    // Only the very end of the range mutes: -59.5 still shows the sounding icon. The values go
    // back and forth so that the icons are seen changing both ways.
    const Caso casos[] = {{-60, 1, 3}, {-59.5f, 0, 2}, {-60, 1, 3}, {-12, 0, 2}};
    for (const Caso& c : casos) {
        lm().sliderMusica->SetValue(c.db);
        lm().sliderSonidos->SetValue(c.db);
        EXPECT_EQ(lm().imageMusica->sprite, iconos[c.musica].sprite) << c.db;
        EXPECT_EQ(lm().imageSonido->sprite, iconos[c.sonidos].sprite) << c.db;
        // No frame runs between moving the slider and these checks: settings and mixer must follow
        // within SetValue itself.
        EXPECT_EQ(engine->settings.GetFloat("Musica"), c.db);
        EXPECT_EQ(engine->settings.GetFloat("Sonidos"), c.db);
        EXPECT_EQ(engine->audio->mixer().GroupDecibels(eng::AudioGroup::Music), c.db);
        EXPECT_EQ(engine->audio->mixer().GroupDecibels(eng::AudioGroup::Effects), c.db);
    }
    // Two different volumes, so that music and effects swapped in storage would be noticed.
    lm().sliderMusica->SetValue(-60);
    lm().sliderSonidos->SetValue(-20);
    Frames(1);

    // The second start must take its volumes from what the first one stored.
    Start();
    EXPECT_EQ(lm().sliderMusica->value(), -60);
    EXPECT_EQ(lm().sliderSonidos->value(), -20);
    EXPECT_EQ(lm().imageMusica->sprite, iconos[1].sprite);
    EXPECT_EQ(lm().imageSonido->sprite, iconos[2].sprite);
    float db = 0;
    ASSERT_TRUE(engine->audio->mixer().GetFloat("SonidosEfectos", &db));
    EXPECT_EQ(db, -20);
    ASSERT_TRUE(engine->audio->mixer().GetFloat("MusicaVol", &db));
    EXPECT_EQ(db, -60);
}

// A stored volume beyond the slider's range (3e38, +20 dB, -100 dB) plays at the end of the
// range the slider shows, in the menu and in a level opened first.
TEST_F(RewardAndAudio, AStoredVolumeOutOfRangeIsTakenAtTheSlidersEnd) {
    struct Caso {
        float guardado, esperado;
    };
    // The range is -60 to 0: three values lie above it, by a lot or by half a decibel, and one
    // below.
    for (const Caso& c : {Caso{3e38f, 0}, Caso{20, 0}, Caso{0.5f, 0}, Caso{-100, -60}}) {
        SCOPED_TRACE(c.guardado);
        Start([&c](eng::Engine& e) {
            e.settings.SetFloat("Musica", c.guardado);
            e.settings.SetFloat("Sonidos", c.guardado);
        });
        float db = 99;
        ASSERT_TRUE(engine->audio->mixer().GetFloat("MusicaVol", &db));
        EXPECT_EQ(db, c.esperado);
        ASSERT_TRUE(engine->audio->mixer().GetFloat("SonidosEfectos", &db));
        EXPECT_EQ(db, c.esperado);
        EXPECT_EQ(lm().sliderMusica->value(), c.esperado);
        EXPECT_EQ(lm().sliderSonidos->value(), c.esperado);
        // A fresh mixer gets its volumes from the settings through this static call, with no
        // slider taking part.
        eng::AudioMixer juego;
        LevelManager::AplicarVolumenesGuardados(juego, engine->settings);
        ASSERT_TRUE(juego.GetFloat("MusicaVol", &db));
        EXPECT_EQ(db, c.esperado) << "a level opened from the command line";
    }
}

TEST_F(RewardAndAudio, TheMusicSliderFollowsThePointer) {
    Start();
    // The slider lies in the audio panel, which has to be open for the press to reach it.
    Tap("MusicaYSonido");
    eng::GameObject& slider = Obj("SliderMusica");
    auto at = engine->ui->ScreenCenterOf(slider);
    ASSERT_TRUE(at);
    engine->input.MouseDown(*at);
    engine->input.MouseUp(*at);
    Frames(1);
    // The middle of -60 to 0. The half decibel allows for a centre that does not fall exactly on
    // the value.
    EXPECT_NEAR(lm().sliderMusica->value(), -30, 0.5);
    EXPECT_NEAR(engine->settings.GetFloat("Musica"), -30, 0.5);
}

}  // namespace
