// The settings-store file: any text is read as a store or refused without touching the values
// already held, and a store it reads is written back to text that reads the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Settings store;
    store.SetInt("\x01kept", 7);
    std::string error;
    if (!store.Parse(text, &error)) {
        FUZZ_CHECK(!error.empty(), "a refused file has a reason");
        FUZZ_CHECK(store.GetInt("\x01kept") == 7, "a refused file changes nothing");
        return 0;
    }
    const std::string written = store.Serialize();
    eng::Settings again;
    FUZZ_CHECK(again.Parse(written, &error), "the store reads what it writes");
    FUZZ_CHECK(again.Serialize() == written, "a written store reads back the same");
    return 0;
}
