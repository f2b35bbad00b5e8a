/*
 * Serialises sample buffers as RIFF/WAVE files: a fixed 44-byte header, then interleaved frames.
 * Both writers create the target folder first and derive every size field from the left buffer's
 * length, so the header goes out complete and is not revisited. The result comes from fclose,
 * which flushes the last buffered bytes.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace snd {

namespace {

// Lowest byte first, as RIFF needs on any host: 0x0000AC44 goes out as 44 AC 00 00.
void put32(std::FILE* f, uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f); }
void put16(std::FILE* f, uint16_t v) { std::fputc(v & 0xFF, f); std::fputc(v >> 8, f); }

}  // namespace

// A null right buffer means mono. The left length sets the frame count, so right must hold at
// least as many samples.
bool writeWav(const std::string& path, const Buffer& left, const Buffer* right) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const uint16_t channels = right ? 2 : 1;
  const uint32_t frames = static_cast<uint32_t>(left.size());
  const uint32_t dataBytes = frames * channels * 2;
  // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the samples.
  std::fwrite("RIFF", 1, 4, f); put32(f, 36 + dataBytes); std::fwrite("WAVE", 1, 4, f);
  std::fwrite("fmt ", 1, 4, f); put32(f, 16); put16(f, 1); put16(f, channels); put32(f, kRate);
  put32(f, kRate * channels * 2); put16(f, static_cast<uint16_t>(channels * 2)); put16(f, 16);
  std::fwrite("data", 1, 4, f); put32(f, dataBytes);
  // Clamping before scaling stops loud samples wrapping round: 1.5 becomes 32767 and -1.5 becomes
  // -32767.
  auto q = [](float s) { return static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))); };
  for (uint32_t i = 0; i < frames; ++i) {
    put16(f, q(left[i]));
    if (right) put16(f, q((*right)[i]));
  }
  return std::fclose(f) == 0;
}

bool writeFloatWav(const std::string& path, const Buffer& left, const Buffer& right) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const uint32_t frames = static_cast<uint32_t>(left.size());
  const uint32_t dataBytes = frames * 2 * 4;
  std::fwrite("RIFF", 1, 4, f); put32(f, 36 + dataBytes); std::fwrite("WAVE", 1, 4, f);
  // Format tag 3 is IEEE float; a frame is two 4-byte samples, 8 bytes.
  std::fwrite("fmt ", 1, 4, f); put32(f, 16); put16(f, 3); put16(f, 2); put32(f, kRate);
  put32(f, kRate * 2 * 4); put16(f, 8); put16(f, 32);
  std::fwrite("data", 1, 4, f); put32(f, dataBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    std::fwrite(&left[i], 4, 1, f);
    std::fwrite(&right[i], 4, 1, f);
  }
  return std::fclose(f) == 0;
}

}  // namespace snd
