#pragma once
// Sound files for the audio tests: PCM WAVs written on the spot into a fresh assets folder, and
// the committed Ogg Vorbis tone (half a second of 440 Hz at 22050 Hz).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace audiotest {

// A mono 16-bit WAV of `seconds` of a quiet square wave at `rate` samples per second; with
// `level` (0..1) a constant value instead, which any mix of it shows unchanged.
inline std::string MakeWav(double seconds, int rate = 8000, double level = -1) {
    uint32_t samples = static_cast<uint32_t>(seconds * rate + 0.5);
    uint32_t dataBytes = samples * 2;
    std::string b;
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    b += "RIFF";
    put(36 + dataBytes, 4);
    b += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    b += "data";
    put(dataBytes, 4);
    const uint32_t constant = level >= 0 ? static_cast<uint32_t>(level * 32767 + 0.5) : 0;
    for (uint32_t i = 0; i < samples; ++i) put(level >= 0 ? constant : (i / 20) % 2 ? 0x0800 : 0xF800, 2);
    return b;
}

inline std::string OggTonePath() {
    return std::string(TIRACHINAS_SOURCE_DIR) + "/tests/engine/audio/data/tone.ogg";
}

// A fresh assets folder for one test, removed afterwards.
class AssetFolder {
public:
    AssetFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::temp_directory_path() /
                 ("tirachinas-audio-" + std::to_string(getpid()) + "-" + info->name());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "sounds");
        std::filesystem::create_directories(m_root / "music");
    }
    ~AssetFolder() { std::filesystem::remove_all(m_root); }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    std::string path() const { return m_root.string(); }
    void Write(const std::string& relative, const std::string& bytes) const {
        std::ofstream(m_root / relative, std::ios::binary) << bytes;
    }
    void CopyOggTone(const std::string& relative) const {
        std::filesystem::copy_file(OggTonePath(), m_root / relative);
    }

private:
    std::filesystem::path m_root;
};

}  // namespace audiotest
