// The settings-store file: any text is read as a store or refused without touching the values
// already held. A store it reads keeps every good entry and names every entry it left out; it is
// written back to text that reads the same, with nothing left out.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Settings store;
    store.SetInt("\x01kept", 7);
    std::string error;
    std::vector<std::string> dropped;
    if (!store.Parse(text, &error, &dropped)) {
        FUZZ_CHECK(!error.empty(), "a refused file has a reason");
        FUZZ_CHECK(store.GetInt("\x01kept") == 7, "a refused file changes nothing");
        return 0;
    }
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    size_t kept = 0;
    for (const auto& [key, entry] : j.items()) kept += store.HasKey(key) ? 1 : 0;
    FUZZ_CHECK(kept + dropped.size() == j.size(), "every entry is kept or named as left out");
    FUZZ_CHECK(!store.HasKey("\x01kept") || j.contains("\x01kept"),
               "a read store replaces the values");
    const std::string written = store.Serialize();
    eng::Settings again;
    std::vector<std::string> droppedAgain;
    FUZZ_CHECK(again.Parse(written, &error, &droppedAgain), "the store reads what it writes");
    FUZZ_CHECK(droppedAgain.empty(), "the store writes only good entries");
    FUZZ_CHECK(again.Serialize() == written, "a written store reads back the same");
    return 0;
}
