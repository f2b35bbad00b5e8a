/*
 * Checks that a sound's length, rate and channel count are read from the file's bytes alone, with
 * no decoding. WAV length comes from the data chunk and Ogg length from the last page; other input
 * is refused with a reason in the error string.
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
    // 0.75 s at 8000 Hz are 6000 samples, 12000 bytes of 16-bit data.
    EXPECT_DOUBLE_EQ(info->seconds, 0.75);
    EXPECT_EQ(info->frequency, 8000);
    EXPECT_EQ(info->channels, 1);

    // A data chunk that claims more than the file holds is bounded by the file.
    std::string cut = audiotest::MakeWav(1.0, 8000).substr(0, 44 + 8000);
    info = ReadSoundFileInfo(cut, &error);
    ASSERT_TRUE(info) << error;
    // The header claims 16000 bytes, but only 8000 follow its 44 bytes: 4000 samples, half a
    // second.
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

TEST(SoundFileInfo, OtherBytesAreRefusedWithAReason) {
    // Explicit lengths keep the zero bytes inside these strings; a plain literal would end at the
    // first one.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a WAV or Ogg Vorbis file"},
        {"ID3 an mp3 file", "not a WAV or Ogg Vorbis file"},
        {std::string("RIFF\0\0\0\0WAVE", 12), "WAV file has no data chunk"},
        {std::string("RIFF\0\0\0\0WAVEdata\0\0\0\0", 20), "WAV data comes before its format chunk"},
        {"OggS", "Ogg file is cut short"},
        {std::string("OggS") + std::string(60, '\0'), "Ogg file is not a Vorbis stream"},
    };
    for (const auto& [bytes, why] : cases) {
        // Fresh for each case, so a reason left by the case before cannot pass for this one.
        std::string error;
        EXPECT_FALSE(ReadSoundFileInfo(bytes, &error));
        EXPECT_EQ(error, why);
    }
}

}  // namespace
}  // namespace eng
