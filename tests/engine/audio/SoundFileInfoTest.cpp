/*
 * Checks what ReadSoundFileInfo tells of a sound from its bytes: length in seconds, sample rate
 * and channel count, or a reason for refusing them. WAV input is built in memory by MakeWav, while
 * Ogg input is read from the source tree. The reader is called in two ways, with the whole file or
 * with its first bytes, its last bytes and its full size, and both must agree.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundFileInfo.h"
#include "engine/core/Files.h"
#include "SoundFiles.h"

namespace eng {
namespace {

TEST(SoundFileInfo, WavLengthComesFromItsDataChunk) {
    std::string error;
    auto info = ReadSoundFileInfo(audiotest::MakeWav(0.75, 8000), &error);
    ASSERT_TRUE(info) << error;
    EXPECT_DOUBLE_EQ(info->seconds, 0.75);
    EXPECT_EQ(info->frequency, 8000);
    EXPECT_EQ(info->channels, 1);

    // A data chunk that claims more than the file holds is bounded by the file.
    std::string cut = audiotest::MakeWav(1.0, 8000).substr(0, 44 + 8000);
    // The header is 44 bytes and still claims 16000 bytes of data, but only 8000 are left: 4000
    // samples of 2 bytes, or 0.5 s at 8000 Hz.
    info = ReadSoundFileInfo(cut, &error);
    ASSERT_TRUE(info) << error;
    EXPECT_DOUBLE_EQ(info->seconds, 0.5);
}

TEST(SoundFileInfo, OggLengthComesFromItsLastPage) {
    auto bytes = ReadFile(audiotest::OggTonePath());
    ASSERT_TRUE(bytes);
    std::string error;
    auto info = ReadSoundFileInfo(*bytes, &error);
    ASSERT_TRUE(info) << error;
    EXPECT_NEAR(info->seconds, 0.5, 1e-3);
    EXPECT_EQ(info->frequency, 22050);
    EXPECT_EQ(info->channels, 1);
}

// A run without sound reads a clip's first and last 64 KB only: every shipped music loop (a
// megabyte or more) must give the same facts from them as from the whole file.
TEST(SoundFileInfo, TheEndsOfAShippedMusicLoopTellWhatTheWholeFileDoes) {
    int loops = 0;
    for (const char* name : {"menu", "meadow", "winter"}) {
        auto bytes = ReadFile(std::string(TIRACHINAS_SOURCE_DIR) + "/assets/music/" + name + ".ogg");
        if (!bytes) continue;
        ++loops;
        // Above 131072 bytes the two 64 KB ends cannot overlap, so some of the file is really
        // withheld from the second reading.
        ASSERT_GT(bytes->size(), 2u * 65536) << name << " is long enough to have a middle";
        const std::string_view all(*bytes);
        std::string error;
        auto whole = ReadSoundFileInfo(all, &error);
        auto ends = ReadSoundFileInfo(all.substr(0, 65536), all.substr(all.size() - 65536),
                                      all.size(), &error);
        ASSERT_TRUE(whole && ends) << name << ": " << error;
        EXPECT_EQ(ends->seconds, whole->seconds) << name;
        EXPECT_EQ(ends->frequency, whole->frequency) << name;
        EXPECT_EQ(ends->channels, whole->channels) << name;
    }
    // Missing loops are skipped above, so without this the test would pass having compared
    // nothing.
    EXPECT_GT(loops, 0) << "no music found in the source tree";

    const std::string wav = audiotest::MakeWav(3.0, 44100);
    const std::string_view w(wav);
    // The data is 132300 samples, 264600 bytes, far more than the two 4096-byte pieces hold; the
    // size passed in lets the header's claim stand.
    auto ends = ReadSoundFileInfo(w.substr(0, 4096), w.substr(w.size() - 4096), w.size(), nullptr);
    ASSERT_TRUE(ends);
    EXPECT_DOUBLE_EQ(ends->seconds, 3.0) << "a WAV's length from its header and its size";
}

TEST(SoundFileInfo, OtherBytesAreRefusedWithAReason) {
    // The strings with zero bytes are given their lengths, since a plain literal would end at its
    // first zero.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a WAV or Ogg Vorbis file"},
        {"ID3 an mp3 file", "not a WAV or Ogg Vorbis file"},
        {std::string("RIFF\0\0\0\0WAVE", 12), "WAV file has no data chunk"},
        {std::string("RIFF\0\0\0\0WAVEdata\0\0\0\0", 20), "WAV data comes before its format chunk"},
        {"OggS", "Ogg file is cut short"},
        {std::string("OggS") + std::string(60, '\0'), "Ogg file is not a Vorbis stream"},
    };
    for (const auto& [bytes, why] : cases) {
        std::string error;
        EXPECT_FALSE(ReadSoundFileInfo(bytes, &error));
        EXPECT_EQ(error, why);
    }
}

}  // namespace
}  // namespace eng
