#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/platform/SdlAudio.h"
#include "SoundFiles.h"

namespace eng {
namespace {

constexpr uint64_t kSeed = 99;

// A headless engine whose sounds are decoded by SDL_mixer and mixed here, frame by frame, as a
// measuring tool renders a match: the same mixdown the speakers get.
struct OfflineMix {
    explicit OfflineMix(const audiotest::AssetFolder& assets) : engine(EngineOptions{true, "", kSeed}) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        auto device = SdlAudio::Open(&error, SdlAudio::Output::DecodeOnly);
        EXPECT_TRUE(device) << error;
        engine.audio = std::make_unique<AudioSystem>(engine, std::move(device));
        engine.audio->SetAssetFolder(assets.path());
        engine.audio->SeedVariation(kSeed);
        source = &engine.world.CreateObject("speaker").AddComponent<AudioSource>();
    }
    // One game frame and its share of the mix; the left channel's last value.
    float Frame() {
        engine.Frame(1.0f / 60);
        std::vector<float> out(735 * 2);
        engine.audio->mixdown().Render(out.data(), 735);
        return out[out.size() - 2];
    }
    Engine engine;
    AudioSource* source = nullptr;
};

TEST(OfflineMix, EachStartPlaysOneTakeChosenWithoutTheGameRandomNumbers) {
    audiotest::AssetFolder assets;
    const double levels[] = {0.1, 0.2, 0.3};
    assets.Write("sounds/hit.wav", audiotest::MakeWav(0.1, 44100, levels[0]));
    assets.Write("sounds/hit_b.wav", audiotest::MakeWav(0.1, 44100, levels[1]));
    assets.Write("sounds/hit_c.wav", audiotest::MakeWav(0.1, 44100, levels[2]));

    auto play = [&](std::vector<int>* heard) {
        OfflineMix mix(assets);
        std::string error;
        const AudioClip* hit = mix.engine.audio->LoadSound("hit", &error);
        ASSERT_TRUE(hit) << error;
        ASSERT_TRUE(mix.engine.audio->AddTake(*hit, "sounds/hit_b.wav", &error)) << error;
        ASSERT_TRUE(mix.engine.audio->AddTake(*hit, "sounds/hit_c.wav", &error)) << error;
        EXPECT_FALSE(mix.engine.audio->AddTake(*hit, "sounds/hit_d.wav", &error));
        EXPECT_NE(error.find("hit_d.wav: no such file"), std::string::npos) << error;
        for (int i = 0; i < 24; ++i) {
            mix.source->PlayOneShot(hit, 0.5f);
            const float level = mix.Frame() / 0.5f;
            heard->push_back(static_cast<int>(std::lround(level * 10)));
            for (int k = 0; k < 8; ++k) mix.Frame();  // the sound ends before the next start
        }
        EXPECT_EQ(mix.engine.audio->PlayCount("hit"), 24);
        // The game's own stream is where a fresh one with the same seed is.
        Random fresh(kSeed);
        EXPECT_EQ(mix.engine.random.Range(0, 1 << 30), fresh.Range(0, 1 << 30));
    };
    std::vector<int> first, second;
    play(&first);
    play(&second);
    EXPECT_EQ(first, second) << "the same seed chooses the same takes";
    for (int take : {1, 2, 3}) EXPECT_NE(std::count(first.begin(), first.end(), take), 0) << take;
    EXPECT_EQ(std::count(first.begin(), first.end(), 0), 0) << "every start is heard";
}

TEST(OfflineMix, AVolumeSetByTheRulesIsHeardAfterAShortRamp) {
    audiotest::AssetFolder assets;
    assets.Write("music/theme.wav", audiotest::MakeWav(2.0, 44100, 0.4));
    OfflineMix mix(assets);
    const AudioClip* theme = mix.engine.audio->LoadClip("theme", "music/theme.wav");
    ASSERT_TRUE(theme);
    mix.source->output = AudioGroup::Music;
    mix.source->clip = theme;
    mix.source->loop = true;
    mix.source->Play();
    EXPECT_NEAR(mix.Frame(), 0.4f, 1e-3f);
    mix.source->volume = 0.1f;  // as the loss does, at once
    EXPECT_NEAR(mix.Frame(), 0.04f, 1e-3f);
    mix.source->Stop();
    EXPECT_EQ(mix.Frame(), 0.0f);
}

}  // namespace
}  // namespace eng
