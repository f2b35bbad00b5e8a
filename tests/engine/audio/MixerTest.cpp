/*
 * Checks the mixer's arithmetic without an engine or a device. Decibels become a gain, the gain
 * multiplies a source's volume, and the result is kept between silence and full scale. Named
 * parameters feed the same conversion for a group once they have been exposed.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

namespace eng {
namespace {

TEST(AudioMixer, DecibelsMapToGain) {
    struct Case {
        float decibels;
        float gain;
    };
    // The gain is 10^(dB/20), so -20 gives 0.1. From -80 down it is exactly 0, while -79.9 still
    // gives about 0.0001; above +20 it stays at 10, as the 35 dB case shows.
    const Case cases[] = {
        {0, 1.0f},      {-6, 0.5012f},  {-20, 0.1f}, {-60, 0.001f}, {-79.9f, 1.0116e-4f},
        {-80, 0.0f},    {-200, 0.0f},   {20, 10.0f}, {35, 10.0f},   {6, 1.9953f},
    };
    for (const Case& c : cases) {
        // The tolerance is a thousandth of the expected gain plus a small fixed part, which keeps
        // it above zero where silence is expected.
        EXPECT_NEAR(AudioMixer::GainFromDecibels(c.decibels), c.gain, c.gain * 1e-3f + 1e-7f)
            << c.decibels << " dB";
    }
    EXPECT_EQ(AudioMixer::GainFromDecibels(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AudioMixer, VoiceGainIsTheProductKeptWithinFullScale) {
    EXPECT_EQ(AudioMixer::VoiceGain(1, AudioMixer::GainFromDecibels(0)), 1.0f);
    EXPECT_NEAR(AudioMixer::VoiceGain(1, AudioMixer::GainFromDecibels(-6)), 0.5012f, 1e-4f);
    EXPECT_EQ(AudioMixer::VoiceGain(0.5f, 1), 0.5f);
    EXPECT_EQ(AudioMixer::VoiceGain(1, AudioMixer::GainFromDecibels(-80)), 0.0f);
    // A boost cannot push a sound past full scale, and a quiet source is raised by it.
    EXPECT_EQ(AudioMixer::VoiceGain(0.5f, AudioMixer::GainFromDecibels(20)), 1.0f);
    // 0.05 times 10 is 0.5, inside the range. In the line above 0.5 times 10 would be 5 and is cut
    // to 1.
    EXPECT_NEAR(AudioMixer::VoiceGain(0.05f, AudioMixer::GainFromDecibels(20)), 0.5f, 1e-6f);
    // A negative volume or one that is not a number ends as silence.
    EXPECT_EQ(AudioMixer::VoiceGain(-1, 1), 0.0f);
    EXPECT_EQ(AudioMixer::VoiceGain(std::numeric_limits<float>::quiet_NaN(), 1), 0.0f);
}

TEST(AudioMixer, ExposedParametersDriveTheirGroups) {
    AudioMixer mixer;
    // A marker value: a failed GetFloat() must leave it as it is.
    float db = 123;
    EXPECT_FALSE(mixer.SetFloat("MusicaVol", -10));
    EXPECT_FALSE(mixer.GetFloat("MusicaVol", &db));
    EXPECT_EQ(db, 123);

    mixer.ExposeParameter("MusicaVol", AudioGroup::Music);
    mixer.ExposeParameter("SonidosEfectos", AudioGroup::Effects);
    ASSERT_TRUE(mixer.SetFloat("MusicaVol", -10));
    ASSERT_TRUE(mixer.GetFloat("MusicaVol", &db));
    EXPECT_EQ(db, -10);
    // 10^(-10/20) is 0.3162. The effects parameter was exposed but not set, so its group stays at
    // gain 1.
    EXPECT_NEAR(mixer.GroupGain(AudioGroup::Music), 0.3162f, 1e-4f);
    EXPECT_EQ(mixer.GroupGain(AudioGroup::Effects), 1.0f);

    ASSERT_TRUE(mixer.SetFloat("SonidosEfectos", -60));  // the game's "muted" is just quiet here
    EXPECT_NEAR(mixer.GroupGain(AudioGroup::Effects), 0.001f, 1e-6f);
    EXPECT_NEAR(mixer.GroupGain(AudioGroup::Music), 0.3162f, 1e-4f);

    // Values outside the mixer's range are kept at its ends; a non-number changes nothing.
    mixer.SetFloat("MusicaVol", 40);
    // The limit is applied when the value is stored, so reading gives 20 back, not 40.
    mixer.GetFloat("MusicaVol", &db);
    EXPECT_EQ(db, 20);
    mixer.SetFloat("MusicaVol", -500);
    mixer.GetFloat("MusicaVol", &db);
    EXPECT_EQ(db, -80);
    EXPECT_EQ(mixer.GroupGain(AudioGroup::Music), 0.0f);
    EXPECT_FALSE(mixer.SetFloat("MusicaVol", std::numeric_limits<float>::quiet_NaN()));
    mixer.GetFloat("MusicaVol", &db);
    EXPECT_EQ(db, -80);
}

}  // namespace
}  // namespace eng
