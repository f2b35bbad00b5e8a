// The game handed outside values and played: the first byte picks the level, the next 40 are the
// ten values of the save file the game starts from (in a record of the right layout, so that the
// values themselves are what is tried), the rest is a script of input events. The game starts,
// plays the script for a few seconds and stores what it has; it never crashes, never holds a
// progress value out of range or an object at a position that is not finite, and saves only
// good records.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "GamePlay.h"

namespace {
constexpr size_t kValues = SaveFileFormat::kSize - SaveFileFormat::kValuesOffset - 1;
constexpr int kLevels = 84;
constexpr double kSeconds = 12;

// The record of the shipped layout around `values`.
std::string SaveWith(const uint8_t* values) {
    std::string bytes = SaveFileFormat::Encode(DatosAGuardar{});
    std::memcpy(bytes.data() + SaveFileFormat::kValuesOffset, values, kValues);
    return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const GamePlay game(TIRACHINAS_ASSET_DIR);
    if (size < 1 + kValues) return 0;
    game.ClearData();
    FUZZ_CHECK(eng::WriteFileAtomic(game.dataFolder() + "/12122222.yin", SaveWith(data + 1)),
               "the save file can be written");
    const int level = 1 + data[0] % kLevels;
    const std::string script(reinterpret_cast<const char*>(data + 1 + kValues), size - 1 - kValues);
    game.Play(level, script, kSeconds);
    return 0;
}
