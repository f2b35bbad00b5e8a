// Music is decoded as it plays: the stream gives every frame of the file in order, starts over
// at its end without a gap when it loops, and the mixdown plays it like decoded samples.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Mixdown.h"
#include "engine/audio/VorbisStream.h"
#include "engine/core/Files.h"
#include "SoundFiles.h"

namespace eng {
namespace {

constexpr int kToneFrames = 11025;  // half a second at 22050 Hz

std::string Tone() {
    auto bytes = ReadFile(audiotest::OggTonePath());
    EXPECT_TRUE(bytes);
    return bytes.value_or("");
}

// Every frame the stream gives, read `chunk` frames at a time up to `most`.
std::vector<int16_t> ReadAll(VorbisStream& s, int chunk, int most, bool loop) {
    std::vector<int16_t> all;
    std::vector<int16_t> buffer(static_cast<size_t>(chunk) * 2);
    while (static_cast<int>(all.size() / 2) < most) {
        const int want = std::min(chunk, most - static_cast<int>(all.size() / 2));
        const int got = s.Read(buffer.data(), want, loop);
        all.insert(all.end(), buffer.begin(), buffer.begin() + got * 2);
        if (got < want) break;
    }
    return all;
}

TEST(VorbisStream, GivesTheWholeFileInOrderAndLoopsWithoutAGap) {
    const std::string tone = Tone();
    VorbisStream s;
    ASSERT_TRUE(s.Open(tone));
    EXPECT_EQ(s.rate(), 22050);
    const std::vector<int16_t> once = ReadAll(s, 300, 1 << 20, false);
    EXPECT_EQ(once.size() / 2, static_cast<size_t>(kToneFrames)) << "every frame, then the end";
    EXPECT_EQ(s.Read(std::vector<int16_t>(64).data(), 32, false), 0);

    ASSERT_TRUE(s.Open(tone));
    const std::vector<int16_t> twice = ReadAll(s, 256, 2 * kToneFrames, true);
    ASSERT_EQ(twice.size(), 2 * once.size());
    EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin()));
    EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin() + static_cast<long>(once.size())))
        << "the second time round is the first again, frame for frame";
    int loud = 0;
    for (size_t i = 0; i < once.size(); i += 2) loud += std::abs(once[i]) > 1000 ? 1 : 0;
    EXPECT_GT(loud, kToneFrames / 4) << "a tone, not silence";
    EXPECT_EQ(once[0], once[1]) << "a mono file on both sides";
}

TEST(VorbisStream, RefusesWhatItCannotPlay) {
    VorbisStream s;
    EXPECT_FALSE(s.Open("not a sound"));
    EXPECT_FALSE(s.isOpen());
    EXPECT_FALSE(VorbisStream::Playable(Tone(), 44100)) << "another rate than the mix's";
    EXPECT_TRUE(VorbisStream::Playable(Tone(), 22050));
}

TEST(VorbisStream, TheMixdownPlaysAStreamAndLoopsIt) {
    const std::string tone = Tone();
    Mixdown mixer(22050);
    int music = 0;
    VoiceStart start{{}, &music, AudioGroup::Music, 1.0f, true};
    start.encoded = tone;
    const int id = mixer.Start(start);
    ASSERT_GT(id, 0);
    std::vector<float> out(static_cast<size_t>(kToneFrames) * 3 * 2);
    mixer.Render(out.data(), kToneFrames * 3);
    int loudLate = 0;
    for (size_t i = out.size() / 3 * 2; i < out.size(); i += 2) loudLate += std::abs(out[i]) > 0.03f ? 1 : 0;
    EXPECT_GT(loudLate, kToneFrames / 4) << "still playing in its third time round";
    EXPECT_EQ(mixer.voiceCount(), 1);

    // Every decoder taken: another stream is not heard; a stop frees its decoder.
    int other = 0;
    VoiceStart more{{}, &other, AudioGroup::Music, 1.0f, true};
    more.encoded = tone;
    for (int i = 1; i < Mixdown::kStreams; ++i) EXPECT_GT(mixer.Start(more), 0);
    EXPECT_EQ(mixer.Start(more), -1);
    mixer.Stop(id);
    mixer.Render(out.data(), 2048);
    EXPECT_GT(mixer.Start(more), 0);
}

}  // namespace
}  // namespace eng
