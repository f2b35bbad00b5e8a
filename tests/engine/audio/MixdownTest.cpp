#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixdown.h"

namespace eng {
namespace {

constexpr int kRate = 44100;

// `frames` stereo frames of a constant level (0..1) on both channels, or a square wave of
// that amplitude when `period` is given.
std::vector<int16_t> Level(float level, size_t frames, size_t period = 0) {
    std::vector<int16_t> s(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const float v = period && (i / (period / 2)) % 2 ? -level : level;
        s[2 * i] = s[2 * i + 1] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    return s;
}

SampleView View(const std::vector<int16_t>& s) { return {s.data(), s.size() / 2}; }

// The left channel of the next `frames` frames of the mix.
std::vector<float> Left(Mixdown& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Render(out.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (size_t i = 0; i < left.size(); ++i) left[i] = out[2 * i];
    return left;
}

float LargestStep(const std::vector<float>& s) {
    float most = 0;
    for (size_t i = 1; i < s.size(); ++i) most = std::max(most, std::fabs(s[i] - s[i - 1]));
    return most;
}

TEST(Mixdown, EveryLevelChangeIsAShortRamp) {
    Mixdown mixer(kRate);
    const auto tone = Level(0.5f, kRate);
    const int ramp = static_cast<int>(std::lround(Mixdown::kRampSeconds * kRate));
    int sound = 0;
    int id = mixer.Start({View(tone), &sound, AudioGroup::Effects, 1.0f});
    ASSERT_GT(id, 0);
    // A one-shot is at its level from its first frame (once the limiter's look-ahead is through).
    std::vector<float> start = Left(mixer, mixer.latency() + 10);
    EXPECT_NEAR(start[static_cast<size_t>(mixer.latency())], 0.5f, 1e-4f);

    mixer.SetGain(id, 0.2f);
    std::vector<float> down = Left(mixer, ramp * 3);
    EXPECT_NEAR(down.back(), 0.1f, 1e-4f);
    EXPECT_LT(LargestStep(down), 0.4f / static_cast<float>(ramp) * 1.01f);
    EXPECT_FLOAT_EQ(mixer.Gain(id), 0.2f);

    mixer.Stop(id);
    std::vector<float> out = Left(mixer, ramp * 3);
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_LT(LargestStep(out), 0.1f / static_cast<float>(ramp) * 1.01f);
    EXPECT_EQ(mixer.Gain(id), -1.0f);
    EXPECT_EQ(mixer.voiceCount(), 0);

    // A loop comes in with a ramp and wraps round to its start without a break.
    const auto loop = Level(0.25f, 100);
    id = mixer.Start({View(loop), &sound, AudioGroup::Music, 1.0f, true, 0, true});
    std::vector<float> in = Left(mixer, mixer.latency() + 1000);
    EXPECT_LT(LargestStep(in), 0.25f / static_cast<float>(ramp) * 1.01f);
    EXPECT_NEAR(in.back(), 0.25f, 1e-4f);
}

TEST(Mixdown, ASoundStartedTwiceInAFramePlaysOnceAndAtMostThreeCopiesSound) {
    Mixdown mixer(kRate);
    const auto tone = Level(0.1f, kRate);
    int sound = 0, other = 0;
    int first = mixer.Start({View(tone), &sound, AudioGroup::Effects, 0.3f});
    EXPECT_EQ(mixer.Start({View(tone), &sound, AudioGroup::Effects, 0.8f}), first);
    EXPECT_EQ(mixer.Start({View(tone), &sound, AudioGroup::Effects, 0.5f}), first);
    EXPECT_FLOAT_EQ(mixer.Gain(first), 0.8f);  // the louder start counts
    EXPECT_NE(mixer.Start({View(tone), &other, AudioGroup::Effects, 1.0f}), first);
    EXPECT_EQ(mixer.voiceCount(), 2);

    std::vector<int> copies{first};
    for (int frame = 0; frame < 3; ++frame) {
        mixer.EndFrame();
        copies.push_back(mixer.Start({View(tone), &sound, AudioGroup::Effects, 1.0f}));
    }
    // Each copy comes in 3 dB under the one before; the fourth took the place of the first,
    // which fades out, and comes in as the third.
    EXPECT_EQ(mixer.Gain(copies[0]), -1.0f);
    EXPECT_NEAR(mixer.Gain(copies[1]), 0.7071f, 1e-4f);
    EXPECT_NEAR(mixer.Gain(copies[2]), 0.5f, 1e-4f);
    EXPECT_NEAR(mixer.Gain(copies[3]), 0.5f, 1e-4f);
    mixer.SetGain(copies[1], 0.5f);  // a volume the rules set keeps the copy's share
    EXPECT_NEAR(mixer.Gain(copies[1]), 0.3536f, 1e-4f);
    EXPECT_EQ(mixer.voiceCount(), 5);
    Left(mixer, kRate / 10);
    EXPECT_EQ(mixer.voiceCount(), 4);
}

TEST(Mixdown, WhenVoicesRunOutTheLowestPriorityGivesWay) {
    Mixdown mixer(kRate);
    const auto tone = Level(0.01f, kRate);
    std::vector<int> sounds(Mixdown::kMostVoices + 3);
    std::vector<int> impacts;
    for (int k = 0; k < Mixdown::kMostVoices; ++k) {
        impacts.push_back(mixer.Start({View(tone), &sounds[static_cast<size_t>(k)], AudioGroup::Effects, 1, false, 1}));
    }
    const void* quieter = &sounds[16];
    const void* louder = &sounds[17];
    const void* music = &sounds[18];
    EXPECT_EQ(mixer.Start({View(tone), quieter, AudioGroup::Effects, 1, false, 0}), -1);
    int blast = mixer.Start({View(tone), louder, AudioGroup::Effects, 1, false, 3});
    EXPECT_GT(blast, 0);
    EXPECT_EQ(mixer.Gain(impacts[0]), -1.0f) << "the oldest of the lowest priority made room";
    EXPECT_GT(mixer.Gain(impacts[1]), 0.0f);
    // An equal priority takes the place of the oldest; music is never counted against effects.
    EXPECT_GT(mixer.Start({View(tone), &sounds[0], AudioGroup::Effects, 1, false, 1}), 0);
    EXPECT_EQ(mixer.Gain(impacts[1]), -1.0f);
    EXPECT_GT(mixer.Start({View(tone), music, AudioGroup::Music, 1, true}), 0);
    EXPECT_GT(mixer.Gain(blast), 0.0f);
}

// Sixteen effects at once are heard as loud as four, the music as it is; four are untouched.
TEST(Mixdown, ACrowdOfEffectsIsNoLouderThanFourOfThem) {
    const auto tone = Level(0.04f, kRate * 2);
    const auto theme = Level(0.1f, kRate * 2);
    std::vector<int> sounds(Mixdown::kMostVoices + 1);
    for (int crowd : {Mixdown::kCrowd, Mixdown::kMostVoices}) {
        SCOPED_TRACE(crowd);
        Mixdown mixer(kRate);
        for (int k = 0; k < crowd; ++k) mixer.Start({View(tone), &sounds[static_cast<size_t>(k)], AudioGroup::Effects, 1});
        mixer.Start({View(theme), &sounds.back(), AudioGroup::Music, 1, true});
        std::vector<float> out(static_cast<size_t>(kRate) * 2), music(out.size()), effects(out.size());
        mixer.Render(out.data(), kRate, music.data(), effects.data());
        const float heard = 0.04f * static_cast<float>(std::min(crowd, Mixdown::kCrowd)) *
                            std::sqrt(static_cast<float>(crowd) / static_cast<float>(std::min(crowd, Mixdown::kCrowd)));
        EXPECT_NEAR(effects[out.size() - 2], heard, 1e-3f);
        EXPECT_NEAR(music[out.size() - 2], 0.1f, 1e-4f);
        EXPECT_NEAR(out[out.size() - 2], heard + 0.1f, 1e-3f);
    }
}

TEST(Mixdown, TheSumNeverPassesTheCeilingAndQuietMixesPassUntouched) {
    Mixdown mixer(kRate);
    const float ceiling = std::pow(10.0f, Limiter::kCeilingDecibels / 20.0f);
    std::vector<std::vector<int16_t>> hits;
    std::vector<int> sounds(12);
    for (size_t k = 0; k < sounds.size(); ++k) hits.push_back(Level(0.9f, kRate / 4, 40 + 6 * k));
    std::vector<float> out(static_cast<size_t>(kRate) * 2);
    for (size_t k = 0; k < sounds.size(); ++k) mixer.Start({View(hits[k]), &sounds[k], AudioGroup::Effects, 1});
    mixer.Render(out.data(), kRate);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, ceiling);
    EXPECT_GT(peak, ceiling * 0.95f);

    // Once the pile-up has passed and the limiter and the crowd's gain have let go, a quiet sound
    // is left as it is.
    const auto quiet = Level(0.3f, kRate * 3, 100);
    mixer.EndFrame();
    mixer.Start({View(quiet), &sounds[0], AudioGroup::Effects, 1});
    std::vector<float> heard = Left(mixer, kRate * 3);
    for (size_t i = static_cast<size_t>(kRate) * 5 / 2; i < heard.size(); ++i) {
        ASSERT_NEAR(std::fabs(heard[i]), 0.3f, 1e-3f) << i;
    }
}

}  // namespace
}  // namespace eng
