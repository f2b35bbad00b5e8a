// The level loader: the shipped catalogue with any first level file gives a catalogue or one
// message naming that file, and never throws or crashes.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "ContentTree.h"
#include "FuzzCheck.h"

namespace {
std::string FirstLevelName() {
    std::ifstream in(std::string(TIRACHINAS_ASSET_DIR) + "/catalogue.json");
    return nlohmann::json::parse(in)["niveles"][0].get<std::string>();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContentTree tree;
    static const std::string first = "levels/" + FirstLevelName();
    tree.Write(first, std::string_view(reinterpret_cast<const char*>(data), size));
    const CatalogueLoad load = tree.Load();
    FUZZ_CHECK(load.ok() == load.error.empty(), "a load gives a catalogue or a message, not both");
    FUZZ_CHECK(load.ok() || load.error.find(first) != std::string::npos ||
                   load.error.find("catalogue.json") != std::string::npos,
               "the message names the faulty file");
    return 0;
}
